// How a failed upload is treated: permanent failures are never sent again automatically; transient
// ones come back after a growing, randomised delay that a server's own request can lengthen.

import {
  AUTH_OR_CONFLICT_DELAY_MS,
  FIRST_RETRY_DELAY_MS,
  LARGEST_RETRY_DELAY_MS,
  LARGEST_SERVER_DELAY_MS,
  QueueTexts,
} from './types';

export type VideoUploadErrorClass =
  { kind: 'permanent'; message: string } | { kind: 'transient'; message: string; retryAfterMs: number };

const PERMANENT_PHRASES = [
  'video file not found',
  'video file is empty',
  'different video size',
  'invalid video block',
  'invalid direct upload url',
  'only mp4',
  'file is too large',
  'file too large',
  'horse not found',
  'different video',
  'can no longer accept',
  'upload session was cancelled',
  'can no longer be completed',
];
const PERMANENT_STATUSES = [400, 403, 404, 413, 422];

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null;

function messageOf(error: unknown): string {
  if (error instanceof Error) return error.message;
  switch (typeof error) {
    case 'undefined':
      return QueueTexts.unknownError;
    case 'string':
      return error;
    case 'number':
    case 'boolean':
    case 'bigint':
      return String(error);
    default:
      if (error === null) return QueueTexts.unknownError;
      try {
        return JSON.stringify(error) ?? QueueTexts.unknownError;
      } catch {
        return Object.prototype.toString.call(error);
      }
  }
}

function retryHintSeconds(error: unknown): number | null {
  const data = isObject(error) ? error.data : undefined;
  if (!isObject(data)) return null;
  const hint = data.retryAfterSeconds ?? data.retry_after_seconds;
  return typeof hint === 'number' ? hint : null;
}

export function classifyVideoUploadError(error: unknown): VideoUploadErrorClass {
  const message = messageOf(error);
  const status = isObject(error) ? Number(error.status) : Number.NaN;
  const lower = message.toLowerCase();
  if (PERMANENT_PHRASES.some((phrase) => lower.includes(phrase)) || PERMANENT_STATUSES.includes(status)) {
    return { kind: 'permanent', message };
  }
  const base = status === 401 || status === 409 ? AUTH_OR_CONFLICT_DELAY_MS : 0;
  const hint = retryHintSeconds(error);
  const requested =
    hint !== null && Number.isFinite(hint) && hint > 0 ? Math.min(hint * 1000, LARGEST_SERVER_DELAY_MS) : 0;
  return { kind: 'transient', message, retryAfterMs: Math.max(base, requested) };
}

/** The time of the next automatic attempt after `retries` failed ones. */
export function calculateVideoRetryAt(
  retries: number,
  now: number,
  smallestDelayMs = 0,
  random: () => number = Math.random,
): number {
  const exponent = Math.min(Math.max(retries - 1, 0), 16);
  const delay = Math.min(FIRST_RETRY_DELAY_MS * 2 ** exponent, LARGEST_RETRY_DELAY_MS);
  const jittered = Math.round(delay * (0.8 + 0.4 * random()));
  return now + Math.max(jittered, smallestDelayMs);
}
