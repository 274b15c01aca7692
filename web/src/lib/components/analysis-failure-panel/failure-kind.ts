// Whether an analysis failed because of its video (the user must film differently) or because of
// the service (the same video can simply run again), read from the failure text.

import { extractAnalysisErrorCode } from '$lib/services/analysis/listing/errors';

export const VIDEO_FAULT_CODES = [
  'E_FRAMING',
  'E_PASS_',
  'E_VIDEO_FPS_LOW',
  'E_VIDEO_RES_LOW',
  'E_VIDEO_TOO_SHORT',
  'E_VIDEO_TOO_LONG',
  'E_VIDEO_UNREADABLE',
  'E_VIDEO_NO_STREAM',
  'E_BACKGROUND_LOW_CONTRAST',
  'E_VIDEO_TOO_DARK',
] as const;

export const VIDEO_FAULT_PHRASES = [
  'separate passes. It must show exactly two passes',
  'in both passes. It must go one way',
] as const;

export type FailureKind = 'video' | 'service';

export function failureKind(text: string | null | undefined): FailureKind {
  const message = text ?? '';
  const code = extractAnalysisErrorCode(message);
  if (code && VIDEO_FAULT_CODES.some((prefix) => code.startsWith(prefix))) return 'video';
  const mentionsVideoFault =
    VIDEO_FAULT_CODES.some((prefix) => message.includes(prefix)) ||
    VIDEO_FAULT_PHRASES.some((phrase) => message.includes(phrase));
  return mentionsVideoFault ? 'video' : 'service';
}

// "ttl" counts only as a word of its own: inside "settle" or "little" it says nothing of time.
const TIMEOUT = /timeout|timed out|timed_out|(?<![a-z0-9])ttl(?![a-z0-9])/i;

export type ServiceReasonKey =
  'analysis.failure.serviceReasonTimeout' | 'analysis.failure.serviceReasonGeneric';

export function serviceReasonKey(text: string | null | undefined): ServiceReasonKey {
  return TIMEOUT.test(text ?? '')
    ? 'analysis.failure.serviceReasonTimeout'
    : 'analysis.failure.serviceReasonGeneric';
}
