// Stored upload records, made usable again at activation: an upload that the application's stop
// interrupted becomes due at once, and a record that cannot be sent is set aside with a message
// that tells the user what to do.

import { QueueTexts, type VideoUploadItem, type VideoUploadStatus } from './types';

const KNOWN_STATUSES = ['queued', 'uploading', 'retry_wait', 'failed_permanent', 'failed', 'uploaded'];

const text = (value: unknown): string => (typeof value === 'string' ? value : '');
const finite = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/** Answers the record rebuilt as an item, or null when it must be dropped. */
export function normaliseStoredItem(raw: unknown, userId: string, now: number): VideoUploadItem | null {
  if (typeof raw !== 'object' || raw === null) return null;
  const stored = raw as Record<string, unknown>;
  if (typeof stored.id !== 'string' || typeof stored.localVideoPath !== 'string') return null;
  if (stored.status === 'uploaded') return null;

  let status = stored.status as string;
  let nextAttemptAt = finite(stored.nextAttemptAt) ? stored.nextAttemptAt : undefined;
  let lastError = typeof stored.lastError === 'string' ? stored.lastError : undefined;
  let failureKind = typeof stored.failureKind === 'string' ? stored.failureKind : undefined;
  if (status === 'uploading') {
    status = 'queued';
    nextAttemptAt = now;
    lastError = QueueTexts.interrupted;
    failureKind = 'transient';
  } else if (status === 'failed') {
    status = 'retry_wait';
    nextAttemptAt ??= now;
    failureKind = 'transient';
  } else if (status === 'retry_wait') {
    nextAttemptAt ??= now;
  } else if (!KNOWN_STATUSES.includes(status)) {
    status = 'failed_permanent';
    nextAttemptAt = undefined;
    lastError = QueueTexts.invalid;
    failureKind = 'permanent';
  }

  const item: VideoUploadItem = {
    id: stored.id,
    ownerUserId: text(stored.ownerUserId) || userId,
    horseId: text(stored.horseId),
    direction: text(stored.direction),
    gait: text(stored.gait),
    localVideoPath: stored.localVideoPath,
    fileName: text(stored.fileName),
    fileSize: finite(stored.fileSize) ? stored.fileSize : 0,
    createdAt: finite(stored.createdAt) ? stored.createdAt : now,
    status: status as VideoUploadStatus,
    retries: finite(stored.retries) ? stored.retries : 0,
  };
  if (typeof stored.horseName === 'string') item.horseName = stored.horseName;
  if (finite(stored.fps)) item.fps = stored.fps;
  if (finite(stored.lastAttemptAt)) item.lastAttemptAt = stored.lastAttemptAt;
  if (nextAttemptAt !== undefined) item.nextAttemptAt = nextAttemptAt;
  if (lastError !== undefined) item.lastError = lastError;
  if (failureKind !== undefined) item.failureKind = failureKind as VideoUploadItem['failureKind'];

  if (item.horseId === '' || item.fileName === '' || !(item.fileSize > 0)) {
    item.status = 'failed_permanent';
    delete item.nextAttemptAt;
    item.lastError = QueueTexts.incomplete;
    item.failureKind = 'permanent';
  }
  return item;
}
