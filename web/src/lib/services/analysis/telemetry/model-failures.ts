// Failures of the on-device model, queued per user for the telemetry endpoint with paths removed.

import { getCurrentUserId } from '$lib/services/auth';
import { replacePaths } from './paths';
import { MODEL_FAILURE_OUTBOX_KEY } from './storage';
import { createUserOutbox } from './user-outbox';

export interface ModelFailure {
  stage: string;
  error: string;
  log?: string;
  video?: unknown;
}

interface QueuedModelFailure {
  userId: string;
  stage: string;
  error: string;
  log?: string;
  device?: string;
  video?: unknown;
  testBuild: boolean;
}

export const MAX_MODEL_FAILURES = 5;
export const MAX_ERROR_LENGTH = 800;
export const MAX_LOG_LENGTH = 2000;

export const modelFailureOutbox = createUserOutbox<QueuedModelFailure>({
  key: MODEL_FAILURE_OUTBOX_KEY,
  bound: MAX_MODEL_FAILURES,
  event: 'model_failure',
  member: 'modelFailure',
});

/** The phone or tablet model named by a user agent; nothing for a desktop. */
export function deviceModel(userAgent: string): string | undefined {
  if (/\biPad\b/.test(userAgent)) return 'iPad';
  if (/\biPhone\b/.test(userAgent)) return 'iPhone';
  const android = /Android[^;)]*;\s*(?:[a-z]{2}[-_][a-z]{2};\s*)?([^;)]+?)(?:\s+Build\/[^;)]*)?\s*[;)]/i.exec(
    userAgent,
  );
  return android?.[1]?.trim() || undefined;
}

export function reportModelFailure(report: ModelFailure): void {
  const userId = getCurrentUserId();
  if (!userId) return;
  modelFailureOutbox.add({
    userId,
    stage: report.stage,
    error: replacePaths(String(report.error ?? '')).slice(0, MAX_ERROR_LENGTH),
    log: report.log === undefined ? undefined : replacePaths(String(report.log)).slice(-MAX_LOG_LENGTH),
    device: typeof navigator === 'undefined' ? undefined : deviceModel(navigator.userAgent),
    video: report.video,
    testBuild: false,
  });
}
