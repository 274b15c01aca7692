// The sync of offline work: the change queue and the service that flushes it with the upload queue.

export { errorStatus, isPermanentClientError } from './sync-errors';
export {
  isOwnQueuedChange,
  syncQueue,
  SyncQueue,
  type QueueListener,
  type ResultListener,
} from './sync-queue';
export { SYNC_DISCARDED, syncService, SyncService, VIDEO_ERROR } from './sync-service.svelte';
export type {
  ChangeSender,
  NewChange,
  QueuedChange,
  SyncEntityType,
  SyncOperation,
  SyncResult,
} from './types';
