// The one road from the interface to the backend REST service. Requests go through the backend
// door with the application headers, a correlation id and, when signed in, the current access
// token; a refused token is refreshed once and the call repeated.

import { assertAccountGeneration, getAccountGeneration } from './account-generation';
import { sendToBackend } from './backend';
import { backendWiring } from './backend-wiring';
import { createCorrelationId } from './correlation';
import {
  API_FALLBACK_MESSAGE,
  createApiClientError,
  EXPECTED_API_ERROR_CODES,
  isMarkupOrOverlong,
} from './errors';

export interface ApiRequestOptions {
  method?: string;
  /** A JSON value, or a form sent as multipart. */
  body?: unknown;
  headers?: Record<string, string>;
  /** Send the bearer token, apply the account guard and the refresh on 401 (default true). */
  requiresAuth?: boolean;
  /** Set on the one repeat after a refresh only. */
  authRetryAttempted?: boolean;
  correlationId?: string;
}

export interface ApiResult<T = unknown> {
  /** The parsed body; null for a not-modified answer. */
  data: T | null;
  status: number;
  etag: string | null;
  headers: Headers;
  notModified: boolean;
}

const successWords = ['success', 'updated', 'complete', 'done'];

function isExpectedFailure(status: number, code: string | undefined): boolean {
  if (status >= 500) return false;
  return (
    [401, 403, 404, 409].includes(status) || (code !== undefined && EXPECTED_API_ERROR_CODES.includes(code))
  );
}

// A successful answer's body: JSON, nothing (an empty object), or a plain-text confirmation.
async function readSuccessBody(response: Response): Promise<unknown> {
  const contentType = response.headers.get('content-type') ?? '';
  try {
    const text = await response.text();
    if (text.trim() === '') return {};
    if (contentType.includes('application/json')) return JSON.parse(text) as unknown;
    try {
      return JSON.parse(text) as unknown;
    } catch {
      // Not JSON: a short plain-text answer of a successful call is its confirmation message.
    }
    const trimmed = text.trim();
    const lower = trimmed.toLowerCase();
    if (successWords.some((word) => lower.includes(word))) return { message: trimmed };
    // The service confirms some actions in plain words of its own; only a page of markup or an
    // overlong text means the answer did not come from the API at all.
    if (!isMarkupOrOverlong(trimmed)) return { message: trimmed };
    console.warn("Non-JSON response that doesn't look like success:", text);
    throw new Error(`Server returned non-JSON response: ${text.slice(0, 100)}...`);
  } catch (error) {
    console.error('Failed to parse response:', error);
    console.error('Content-Type:', contentType);
    const inner = error instanceof Error ? error.message : 'Unknown response parsing error';
    throw new Error(`Response parsing failed: ${inner}`, { cause: error });
  }
}

/** Sends one backend call and answers the body with the answer's status and headers. */
export async function apiRequestWithMeta<T = unknown>(
  path: string,
  options: ApiRequestOptions = {},
): Promise<ApiResult<T>> {
  const generation = getAccountGeneration();
  const requiresAuth = options.requiresAuth !== false;
  const checkGeneration = (): void => {
    if (requiresAuth) assertAccountGeneration(generation);
  };
  checkGeneration();

  const method = options.method ?? 'GET';
  const correlationId = options.correlationId ?? createCorrelationId();
  const isForm = typeof FormData !== 'undefined' && options.body instanceof FormData;

  const headers = new Headers(options.headers);
  if (!isForm) {
    headers.set('Content-Type', 'application/json');
    headers.set('Accept', 'application/json');
  }

  let body: BodyInit | undefined;
  if (options.body && method.toUpperCase() !== 'GET') {
    body = isForm ? (options.body as FormData) : JSON.stringify(options.body);
  }

  const response = await sendToBackend(path, {
    signing: requiresAuth ? 'session' : 'none',
    method,
    headers,
    body,
    correlationId,
    generation: requiresAuth ? generation : undefined,
  });
  checkGeneration();

  if (response.status === 401 && requiresAuth && !options.authRetryAttempted) {
    const token = await backendWiring().tokens.refresh();
    checkGeneration();
    if (token) return apiRequestWithMeta<T>(path, { ...options, authRetryAttempted: true, correlationId });
  }

  if (response.status === 304) {
    return {
      data: null,
      status: 304,
      etag: response.headers.get('etag'),
      headers: response.headers,
      notModified: true,
    };
  }

  if (response.status < 200 || response.status > 299) {
    const failureId = response.headers.get('x-correlation-id') || correlationId;
    const error = await createApiClientError(response, API_FALLBACK_MESSAGE, failureId);
    const status = response.status;
    const code = error.code ?? 'none';
    const expected = isExpectedFailure(status, error.code);
    if (expected) console.debug(`API request returned ${status} (${path}, code ${code})`);
    else console.error(`API request failed (${status}, correlation ${failureId}, code ${code})`);
    if (status >= 500 || !expected) {
      void backendWiring().reportFailure(error.message, {
        endpoint: `${method} ${path}`,
        level: status >= 500 ? 'error' : 'warning',
        correlationId: failureId,
      });
    }
    throw error;
  }

  const data = (await readSuccessBody(response)) as T;
  checkGeneration();
  return {
    data,
    status: response.status,
    etag: response.headers.get('etag'),
    headers: response.headers,
    notModified: false,
  };
}

/** The body of a backend call; an empty object for an empty or not-modified answer. */
export async function apiRequest<T = unknown>(path: string, options: ApiRequestOptions = {}): Promise<T> {
  const result = await apiRequestWithMeta<T>(path, options);
  return result.data ?? ({} as T);
}
