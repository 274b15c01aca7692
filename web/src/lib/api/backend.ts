// The door through which the page's own requests reach the backend REST service. It alone joins a
// path to the base address, adds the application headers and the correlation id, and attaches a
// bearer token; the requests go through the HTTP plug-in's fetch, executed natively. Each road
// to the backend says which of these it sends, since the service's contract differs per road.

import { API_BASE_URL } from '$lib/config';
import { fetch } from '$lib/native/http';
import { assertAccountGeneration } from './account-generation';
import { backendWiring } from './backend-wiring';
import { createCorrelationId } from './correlation';
import { getAppHeaders } from './device';

export const AUTHENTICATION_REQUIRED = 'Authentication required';
export const NOT_A_BACKEND_ADDRESS = 'The address does not belong to the backend';
export const BACKEND_TIMED_OUT = 'The backend did not answer in time';

/** How long an exchange may take by default: this long, plus a second per 32 KiB of body. */
export const BACKEND_TIME_LIMIT_MS = 30_000;
const BODY_BYTES_PER_SECOND = 32_768;

/**
 * How a call is signed:
 * - `session`: with a usable token of the session, refreshed first when needed; without one
 *   nothing is sent and the call fails with "Authentication required".
 * - `session-if-any`: the same, except that without a token the call goes unsigned.
 * - `held`: with the token held in memory when there is one, neither refreshed nor waited for.
 * - `none`: unsigned.
 */
export type Signing = 'session' | 'session-if-any' | 'held' | 'none';

export interface BackendCall {
  signing: Signing;
  method?: string;
  /** The caller's headers; the door's correlation id and bearer replace same-named ones. */
  headers?: HeadersInit;
  body?: BodyInit | null;
  signal?: AbortSignal;
  /** Whether `X-App-Version` and `X-App-Platform` are sent (default true). */
  appHeaders?: boolean;
  /** `X-Correlation-ID`: a new one when absent, this one when given, none for null. */
  correlationId?: string | null;
  /** An account generation captured by the caller, checked once more right before sending. */
  generation?: number;
  /**
   * How long the exchange may take, in milliseconds, after which it is cancelled and the call fails
   * with "The backend did not answer in time"; null for no limit. By default 30 s plus a second
   * per 32 KiB of body, the allowance the video upload gives its blocks.
   */
  timeLimitMs?: number | null;
}

/** The backend address of a path that begins with "/" (query included). */
export const backendUrl = (path: string): string => `${API_BASE_URL}${path}`;

/** True for an absolute address on the backend's own origin. */
export function isBackendUrl(url: string): boolean {
  try {
    return new URL(url).origin === new URL(API_BASE_URL).origin;
  } catch {
    return false;
  }
}

export const isAuthenticationRequired = (error: unknown): boolean =>
  error instanceof Error && error.message === AUTHENTICATION_REQUIRED;

// The bearer goes to the backend's origin only: an address elsewhere is refused rather than sent
// without the door's headers, so that no caller can point a signed call at another host.
function resolve(target: string): string {
  if (target.startsWith('/')) return backendUrl(target);
  if (isBackendUrl(target)) return target;
  throw new Error(NOT_A_BACKEND_ADDRESS);
}

async function bearerToken(signing: Signing): Promise<string | null> {
  const { tokens } = backendWiring();
  switch (signing) {
    case 'session': {
      const token = await tokens.valid();
      if (!token) throw new Error(AUTHENTICATION_REQUIRED);
      return token;
    }
    case 'session-if-any':
      return tokens.valid();
    case 'held':
      return tokens.held();
    case 'none':
      return null;
  }
}

// The size of a body as far as it can be known before it is encoded; a form counts its files and
// texts.
function bodySize(body: BodyInit | null | undefined): number {
  if (body === null || body === undefined) return 0;
  if (typeof body === 'string') return body.length;
  if (body instanceof Blob) return body.size;
  if (body instanceof ArrayBuffer || ArrayBuffer.isView(body)) return body.byteLength;
  if (body instanceof FormData) {
    let size = 0;
    body.forEach((value) => (size += typeof value === 'string' ? value.length : value.size));
    return size;
  }
  return 0;
}

const defaultTimeLimit = (body: BodyInit | null | undefined): number =>
  BACKEND_TIME_LIMIT_MS + Math.floor(bodySize(body) / BODY_BYTES_PER_SECOND) * 1000;

// A backend that holds a request would otherwise keep its caller waiting for as long as the
// connection lives: a form stuck on "Saving…". At the limit the native exchange is cancelled, and
// the call fails at once even if the cancellation is slow to arrive.
async function withinTimeLimit(
  limitMs: number | null,
  callerSignal: AbortSignal | undefined,
  send: (signal: AbortSignal | undefined) => Promise<Response>,
): Promise<Response> {
  if (limitMs === null) return send(callerSignal);
  const controller = new AbortController();
  const stopped = new Promise<never>((_, reject) => {
    controller.signal.addEventListener('abort', () => reject(controller.signal.reason as Error), {
      once: true,
    });
  });
  const forward = (): void => controller.abort(callerSignal?.reason);
  callerSignal?.addEventListener('abort', forward, { once: true });
  if (callerSignal?.aborted) forward();
  const timer = setTimeout(() => controller.abort(new Error(BACKEND_TIMED_OUT)), limitMs);
  try {
    return await Promise.race([send(controller.signal), stopped]);
  } finally {
    clearTimeout(timer);
    callerSignal?.removeEventListener('abort', forward);
  }
}

/** Sends one request to a backend path or backend address; answers the plug-in's response. */
export async function sendToBackend(target: string, call: BackendCall): Promise<Response> {
  const url = resolve(target);
  const headers = new Headers(call.appHeaders === false ? undefined : await getAppHeaders());
  new Headers(call.headers).forEach((value, name) => headers.set(name, value));
  const correlationId = call.correlationId === undefined ? createCorrelationId() : call.correlationId;
  if (correlationId !== null) headers.set('X-Correlation-ID', correlationId);
  // A bearer that a caller wrote itself would bypass the rules above.
  headers.delete('Authorization');
  const token = await bearerToken(call.signing);
  if (token) headers.set('Authorization', `Bearer ${token}`);

  if (call.generation !== undefined) assertAccountGeneration(call.generation);
  const limit = call.timeLimitMs === undefined ? defaultTimeLimit(call.body) : call.timeLimitMs;
  return withinTimeLimit(limit, call.signal, (signal) =>
    fetch(url, { method: call.method ?? 'GET', headers, body: call.body, signal }),
  );
}
