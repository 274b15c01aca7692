// The shape of `offline.db`: connection pragmas, the two tables and their indexes, and the column
// that databases of earlier versions lack. Run through the SQL plug-in before any other statement.

import type { Database } from '$lib/native/sql';

export const PRAGMAS = [
  'PRAGMA journal_mode = WAL',
  'PRAGMA synchronous = NORMAL',
  'PRAGMA foreign_keys = ON',
];

export const TABLES = [
  'CREATE TABLE IF NOT EXISTS offline_items (' +
    'collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, horse_id TEXT, ' +
    'created_at INTEGER, sync_status TEXT, updated_at INTEGER NOT NULL, PRIMARY KEY (collection, id))',
  'CREATE TABLE IF NOT EXISTS offline_collection_metadata (' +
    'collection TEXT PRIMARY KEY, version INTEGER NOT NULL DEFAULT 1, last_synced_at INTEGER, etag TEXT)',
];

export const INDEXES = [
  'CREATE INDEX IF NOT EXISTS idx_offline_items_horse_id ON offline_items (collection, horse_id)',
  'CREATE INDEX IF NOT EXISTS idx_offline_items_created_at ON offline_items (collection, created_at)',
  'CREATE INDEX IF NOT EXISTS idx_offline_items_sync_status ON offline_items (collection, sync_status)',
];

export const METADATA_COLUMNS = 'PRAGMA table_info(offline_collection_metadata)';
/** Databases of earlier versions have the metadata table without it. */
export const ADD_ETAG_COLUMN = 'ALTER TABLE offline_collection_metadata ADD COLUMN etag TEXT';

export async function prepareSchema(db: Database): Promise<void> {
  for (const pragma of PRAGMAS) await db.execute(pragma);
  for (const table of TABLES) await db.execute(table);
  const columns = await db.select<{ name: string }[]>(METADATA_COLUMNS);
  if (!columns.some((column) => column.name === 'etag')) await db.execute(ADD_ETAG_COLUMN);
  for (const index of INDEXES) await db.execute(index);
}
