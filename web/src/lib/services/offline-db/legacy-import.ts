// Earlier versions kept each collection in "offline-data/<collection>.json". A file is imported
// into an empty collection once and then renamed to "<collection>.json.imported": left in place, it
// would fill the collection again after a sign-out had emptied it, bringing the previous account's
// records back.

import { offlineDbTransaction } from '$lib/native/offline-db';
import { exists, readTextFile, rename } from '$lib/native/fs';
import { join } from '$lib/native/path';
import type { Database } from '$lib/native/sql';
import { COLLECTION_ORDER, type Collection } from './collections';
import { Queries } from './queries';
import { replaceAllStatements, type OfflineRecord } from './statements';

export const IMPORTED_SUFFIX = '.imported';

interface LegacyFile {
  items: Record<string, OfflineRecord>;
  lastSyncedAt: number | null;
}

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

async function readLegacyFile(path: string): Promise<LegacyFile | null> {
  if (!(await exists(path))) return null;
  const parsed = JSON.parse(await readTextFile(path)) as unknown;
  if (!isObject(parsed) || !isObject(parsed.items)) throw new Error('The file holds no items object');
  const lastSyncedAt = typeof parsed.lastSyncedAt === 'number' ? parsed.lastSyncedAt : null;
  return { items: parsed.items as Record<string, OfflineRecord>, lastSyncedAt };
}

async function importCollection(db: Database, legacyDir: string, collection: Collection): Promise<void> {
  const [row] = await db.select<{ count: number }[]>(Queries.count, [collection]);
  if ((row?.count ?? 0) > 0) return;

  const path = await join(legacyDir, `${collection}.json`);
  let legacy: LegacyFile | null;
  try {
    legacy = await readLegacyFile(path);
  } catch (error) {
    console.warn(`Failed to migrate legacy offline collection "${collection}":`, error);
    return;
  }
  if (!legacy) return;

  // A failed write fails the preparation: the next operation tries again with the file in place.
  await offlineDbTransaction(replaceAllStatements(collection, legacy.items, legacy.lastSyncedAt));
  try {
    await rename(path, `${path}${IMPORTED_SUFFIX}`);
  } catch (error) {
    console.warn(`Failed to set aside the imported legacy offline collection "${collection}":`, error);
  }
}

export async function importLegacyCollections(db: Database, legacyDir: string): Promise<void> {
  for (const collection of COLLECTION_ORDER) await importCollection(db, legacyDir, collection);
}
