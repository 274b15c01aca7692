// A change to a horse or a diary entry that could not be sent, kept until a replay sends it.

export type SyncEntityType = 'horse' | 'diary';
export type SyncOperation = 'create' | 'update' | 'delete';
export type SyncMethod = 'POST' | 'PUT' | 'DELETE';

export interface QueuedChange {
  id: string;
  entityType: SyncEntityType;
  /** The record's id; a temporary "temp_…" id for a record created offline. */
  entityId: string;
  operation: SyncOperation;
  endpoint: string;
  method: SyncMethod;
  body?: unknown;
  /** For a create: the temporary id the record has locally. */
  tempId?: string;
  createdAt: number;
  retries: number;
  userId?: string;
  lastError?: string;
}

export type NewChange = Pick<QueuedChange, 'entityType' | 'entityId' | 'operation' | 'endpoint' | 'method'> &
  Partial<Pick<QueuedChange, 'body' | 'tempId'>>;

export interface SyncResult {
  success: boolean;
  item: QueuedChange;
  serverResponse?: unknown;
  error?: string;
  status?: number;
  discarded?: boolean;
}

export type ChangeSender = (change: QueuedChange) => Promise<unknown>;

export const SYNC_QUEUE_FILE = 'offline-data/sync-queue.json';
export const CORRUPT_SUFFIX = '.corrupt-';
