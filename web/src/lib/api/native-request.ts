// The native backend commands as the interface calls them: a backend call through the native token
// store, and the upload of an analysis video. Their failure texts become errors that carry the
// status, the parsed answer and the failure's code.

import { API_BASE_URL } from '$lib/config';
import { requestBackend, uploadAnalysisVideo } from '$lib/native/backend';
import { IpcError } from '$lib/native/core';
import { assertAccountGeneration, getAccountGeneration } from './account-generation';
import { backendWiring } from './backend-wiring';
import { isMarkupOrOverlong, isPlainObject } from './errors';

/** A native backend command failed; `status`, `data` and `code` are set when its text held them. */
export class NativeCommandError extends Error {
  override readonly name = 'NativeCommandError';
  status?: number;
  data?: unknown;
  code?: string;
}

const statusPatterns = [/status\s+(\d+)/i, /api error\s+(\d+)/i];
// Sign-in failures begin with a code such as "AUTH_SESSION_EXPIRED" and a colon.
const codePrefix = /^([A-Z][A-Z0-9_]*)\s*:/;

function statusOf(text: string): number | undefined {
  for (const pattern of statusPatterns) {
    const found = pattern.exec(text);
    if (found) return Number(found[1]);
  }
  return undefined;
}

/** Turns a native failure text into an error; anything that is not a text passes unchanged. */
export function toNativeCommandError(failure: unknown): unknown {
  let text: string;
  if (typeof failure === 'string') text = failure;
  else if (failure instanceof IpcError) text = failure.message;
  else return failure;

  const status = statusOf(text);
  const colon = text.indexOf(':');
  const detail = colon < 0 ? '' : text.slice(colon + 1).trim();
  let message = text;
  let data: unknown;
  let parsed = false;
  if (detail !== '') {
    try {
      data = JSON.parse(detail) as unknown;
      parsed = true;
    } catch {
      message = detail;
    }
    if (parsed && isPlainObject(data)) {
      const fromBody = [data.message, data.error].find((value) => typeof value === 'string' && value !== '');
      message = typeof fromBody === 'string' ? fromBody : text;
    }
  }
  if (isMarkupOrOverlong(message)) message = status === undefined ? 'Server error' : `Server error ${status}`;

  const error = new NativeCommandError(message, { cause: failure });
  if (status !== undefined) error.status = status;
  if (parsed) error.data = data;
  const code = codePrefix.exec(text)?.[1];
  if (code) error.code = code;
  return error;
}

export interface NativeApiRequestOptions {
  method?: string;
  body?: unknown;
  requiresAuth?: boolean;
  /** Makes a repeat of the same change land once (the backend answers it with its first answer). */
  idempotencyKey?: string;
}

// The native side answers these when it holds no usable session: the backend refused the token, the
// token store is empty, or renewing the token was refused there. None of them reached the backend's
// handler, so the call may be made again once the session is renewed.
const SESSION_FAILURE_CODES: readonly unknown[] = ['AUTH_REQUIRED', 'AUTH_SESSION_EXPIRED'];

const isRefusedSession = (error: unknown): boolean =>
  error instanceof NativeCommandError && (error.status === 401 || SESSION_FAILURE_CODES.includes(error.code));

/**
 * A backend call made by the native side with the stored token; answers the backend's JSON. A
 * refused session is renewed once, as the page's own requests do, and the call made again; when it
 * cannot be renewed the session's failure goes to the caller.
 */
export async function nativeApiRequest<T = unknown>(
  endpoint: string,
  options: NativeApiRequestOptions = {},
): Promise<T> {
  const generation = getAccountGeneration();
  const requiresAuth = options.requiresAuth ?? true;
  const checkGeneration = (): void => {
    if (requiresAuth) assertAccountGeneration(generation);
  };
  const send = async (): Promise<unknown> => {
    try {
      return await requestBackend({
        apiBaseUrl: API_BASE_URL,
        endpoint,
        method: options.method ?? 'GET',
        body: options.body ?? null,
        requiresAuth,
        ...(options.idempotencyKey === undefined ? {} : { idempotencyKey: options.idempotencyKey }),
      });
    } catch (failure) {
      throw toNativeCommandError(failure);
    }
  };

  checkGeneration();
  let reply: unknown;
  try {
    reply = await send();
  } catch (error) {
    if (!requiresAuth || !isRefusedSession(error)) throw error;
    checkGeneration();
    const token = await backendWiring().tokens.refresh();
    checkGeneration();
    if (!token) throw error;
    reply = await send();
  }
  checkGeneration();
  return reply as T;
}

/** The fields of an upload queue item that the upload needs. */
export interface UploadItemFields {
  id: string;
  localVideoPath: string;
  fileName: string;
  horseId: string;
  direction: string;
  gait: string;
  fps?: number | null;
}

/** Uploads a queued video in resumable blocks; answers the backend's answer. */
export async function nativeUploadAnalysisVideo<T = unknown>(item: UploadItemFields): Promise<T> {
  try {
    return (await uploadAnalysisVideo({
      apiBaseUrl: API_BASE_URL,
      localVideoPath: item.localVideoPath,
      fileName: item.fileName,
      clientUploadId: item.id,
      horseId: item.horseId,
      direction: item.direction,
      gait: item.gait,
      fps: item.fps ?? null,
    })) as T;
  } catch (failure) {
    throw toNativeCommandError(failure);
  }
}
