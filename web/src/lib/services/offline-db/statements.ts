// The statements that the offline database's writes send to the native command, and the indexed
// copies of a record's fields that the listings sort and filter by.

import type { OfflineSqlStatement } from '$lib/native/offline-db';

export type OfflineRecord = Record<string, unknown>;

const present = (value: unknown): boolean => value !== null && value !== undefined;
const either = (record: OfflineRecord, camel: string, snake: string): unknown =>
  present(record[camel]) ? record[camel] : record[snake];

const nonEmptyText = (value: unknown): string | null =>
  typeof value === 'string' && value !== '' ? value : null;

export function indexedHorseId(record: OfflineRecord): string | null {
  return nonEmptyText(either(record, 'horseId', 'horse_id'));
}

export function indexedCreatedAt(record: OfflineRecord): number | null {
  const value = either(record, 'createdAt', 'created_at');
  let time: number;
  if (typeof value === 'number') time = value;
  else if (typeof value === 'string') time = Date.parse(value);
  else return null;
  return Number.isFinite(time) ? time : null;
}

export function indexedSyncStatus(record: OfflineRecord): string | null {
  return nonEmptyText(either(record, 'syncStatus', 'sync_status'));
}

export const RECORD_UPSERT =
  'INSERT INTO offline_items (collection, id, data, horse_id, created_at, sync_status, updated_at) ' +
  'VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT(collection, id) DO UPDATE SET ' +
  'data = excluded.data, horse_id = excluded.horse_id, created_at = excluded.created_at, ' +
  'sync_status = excluded.sync_status, updated_at = excluded.updated_at';

export const METADATA_UPSERT =
  'INSERT INTO offline_collection_metadata (collection, version, last_synced_at) VALUES ($1, $2, $3) ' +
  'ON CONFLICT(collection) DO UPDATE SET version = excluded.version, last_synced_at = excluded.last_synced_at';

export const ETAG_UPSERT =
  'INSERT INTO offline_collection_metadata (collection, version, last_synced_at, etag) ' +
  'VALUES ($1, $2, NULL, $3) ON CONFLICT(collection) DO UPDATE SET version = excluded.version, etag = excluded.etag';

export const DELETE_COLLECTION = 'DELETE FROM offline_items WHERE collection = $1';
export const DELETE_BY_HORSE = 'DELETE FROM offline_items WHERE collection = $1 AND horse_id = $2';
export const DELETE_ITEM = 'DELETE FROM offline_items WHERE collection = $1 AND id = $2';
export const DELETE_COLLECTION_METADATA = 'DELETE FROM offline_collection_metadata WHERE collection = $1';

export function recordUpsert(collection: string, id: string, data: object): OfflineSqlStatement {
  const record = data as OfflineRecord;
  return {
    query: RECORD_UPSERT,
    values: [
      collection,
      id,
      JSON.stringify(record),
      indexedHorseId(record),
      indexedCreatedAt(record),
      indexedSyncStatus(record),
      Date.now(),
    ],
  };
}

export const recordUpserts = (collection: string, records: Record<string, object>): OfflineSqlStatement[] =>
  Object.entries(records).map(([id, record]) => recordUpsert(collection, id, record));

export const metadataUpsert = (key: string, time: number | null | undefined): OfflineSqlStatement => ({
  query: METADATA_UPSERT,
  values: [key, 1, time ?? null],
});

export const etagUpsert = (key: string, etag: string): OfflineSqlStatement => ({
  query: ETAG_UPSERT,
  values: [key, 1, etag],
});

/** A whole collection replaced by `records`, stamped as synchronised at `syncedAt`. */
export function replaceAllStatements(
  collection: string,
  records: Record<string, object>,
  syncedAt: number | null,
): OfflineSqlStatement[] {
  return [
    { query: DELETE_COLLECTION, values: [collection] },
    ...recordUpserts(collection, records),
    metadataUpsert(collection, syncedAt),
  ];
}

/** Deletes every row and metadata key except those of the named collections. */
export function clearAllExceptStatements(keep: readonly string[]): OfflineSqlStatement[] {
  const placeholders = keep.map((_, index) => `$${index + 1}`).join(', ');
  return [
    { query: `DELETE FROM offline_items WHERE collection NOT IN (${placeholders})`, values: [...keep] },
    {
      query: `DELETE FROM offline_collection_metadata WHERE collection NOT IN (${placeholders})`,
      values: [...keep],
    },
  ];
}
