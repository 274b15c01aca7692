// The offline copies of the user's records, the upload queue and the kept videos, in `offline.db`.
// This module owns the database's shape and answers every read through the SQL plug-in; every
// write is one call of the native transaction command, so that it lands whole or not at all.

import { assertSameAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { OFFLINE_DB_PATH, offlineDbTransaction, type OfflineSqlStatement } from '$lib/native/offline-db';
import { appDataDir, join } from '$lib/native/path';
import { Database } from '$lib/native/sql';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { DEVICE_COLLECTIONS } from './collections';
import { importLegacyCollections } from './legacy-import';
import { Queries } from './queries';
import { prepareSchema } from './schema';
import {
  clearAllExceptStatements,
  DELETE_BY_HORSE,
  DELETE_COLLECTION,
  DELETE_COLLECTION_METADATA,
  DELETE_ITEM,
  etagUpsert,
  metadataUpsert,
  recordUpsert,
  recordUpserts,
  replaceAllStatements,
  type OfflineRecord,
} from './statements';

const parseRows = <T>(rows: { data: string }[]): T[] => rows.map((row) => JSON.parse(row.data) as T);

export class OfflineDb {
  #ready = false;
  #preparing: Promise<void> | null = null;
  #opening: Promise<Database> | null = null;
  #legacyDir = '';

  get legacyDir(): string {
    return this.#legacyDir;
  }

  /** Opens, shapes and migrates the database once per page load; concurrent callers share one run. */
  init(): Promise<void> {
    if (this.#ready) return Promise.resolve();
    this.#preparing ??= this.#prepare().catch((error: unknown) => {
      this.#preparing = null;
      this.#opening = null;
      throw error;
    });
    return this.#preparing;
  }

  /** The plug-in's handle of the open database. */
  getDb(): Promise<Database> {
    this.#opening ??= Database.load(OFFLINE_DB_PATH);
    return this.#opening;
  }

  async #prepare(): Promise<void> {
    this.#legacyDir = await join(await appDataDir(), 'offline-data');
    const db = await this.getDb();
    await prepareSchema(db);
    await importLegacyCollections(db, this.#legacyDir);
    this.#ready = true;
  }

  // Every operation prepares the database under the account it started with; one that outlived a
  // change of account fails instead of touching the next account's data.
  async #prepared(): Promise<Database> {
    const generation = getAccountGeneration();
    await this.init();
    assertSameAccountGeneration(generation);
    return this.getDb();
  }

  async #select<T>(query: string, values: unknown[]): Promise<T[]> {
    const db = await this.#prepared();
    return parseRows<T>(await db.select<{ data: string }[]>(query, values as never[]));
  }

  async #write(statements: OfflineSqlStatement[]): Promise<void> {
    await this.#prepared();
    await offlineDbTransaction(statements);
  }

  getAll<T = OfflineRecord>(collection: string): Promise<T[]> {
    return this.#select<T>(Queries.list, [collection]);
  }

  getPage<T = OfflineRecord>(collection: string, limit: number, offset = 0): Promise<T[]> {
    return this.#select<T>(Queries.page, [collection, limit, offset]);
  }

  async getById<T = OfflineRecord>(collection: string, id: string): Promise<T | null> {
    const [found] = await this.#select<T>(Queries.byId, [collection, id]);
    return found ?? null;
  }

  async getByField<T = OfflineRecord>(collection: string, field: string, value: unknown): Promise<T[]> {
    if (field === 'horseId' || field === 'horse_id')
      return this.#select<T>(Queries.byHorse, [collection, value]);
    if (field === 'syncStatus' || field === 'sync_status') {
      return this.#select<T>(Queries.bySyncStatus, [collection, value]);
    }
    const all = await this.getAll<Record<string, unknown>>(collection);
    return all.filter((record) => record[field] === value) as T[];
  }

  async getLastSyncedAt(key: string): Promise<number | null> {
    const db = await this.#prepared();
    const [row] = await db.select<{ last_synced_at: number | null }[]>(Queries.lastSyncedAt, [key]);
    return row?.last_synced_at ?? null;
  }

  async getCollectionEtag(key: string): Promise<string | null> {
    const db = await this.#prepared();
    const [row] = await db.select<{ etag: string | null }[]>(Queries.etag, [key]);
    return row?.etag ?? null;
  }

  upsert(collection: string, id: string, record: object): Promise<void> {
    return this.#write([recordUpsert(collection, id, record)]);
  }

  upsertMany(collection: string, records: Record<string, object>): Promise<void> {
    return this.#write(recordUpserts(collection, records));
  }

  remove(collection: string, id: string): Promise<void> {
    return this.#write([{ query: DELETE_ITEM, values: [collection, id] }]);
  }

  replaceAll(collection: string, records: Record<string, object>): Promise<void> {
    return this.#write(replaceAllStatements(collection, records, Date.now()));
  }

  replaceByHorseId(collection: string, horseId: string, records: Record<string, object>): Promise<void> {
    return this.#write([
      { query: DELETE_BY_HORSE, values: [collection, horseId] },
      ...recordUpserts(collection, records),
    ]);
  }

  removeByHorseId(collection: string, horseId: string): Promise<void> {
    return this.#write([{ query: DELETE_BY_HORSE, values: [collection, horseId] }]);
  }

  setLastSyncedAt(key: string, time: number | null | undefined): Promise<void> {
    return this.#write([metadataUpsert(key, time)]);
  }

  setCollectionEtag(key: string, etag: string): Promise<void> {
    return this.#write([etagUpsert(key, etag)]);
  }

  removeCollection(collection: string): Promise<void> {
    return this.#write([
      { query: DELETE_COLLECTION, values: [collection] },
      { query: DELETE_COLLECTION_METADATA, values: [collection] },
    ]);
  }

  clearAll(): Promise<void> {
    return this.#write([
      { query: 'DELETE FROM offline_items' },
      { query: 'DELETE FROM offline_collection_metadata' },
    ]);
  }

  clearAllExcept(collections: readonly string[]): Promise<void> {
    return this.#write(clearAllExceptStatements(collections));
  }
}

export const offlineDb = new OfflineDb();

// The upload queue and the kept videos belong to the device; every other copy goes with the account.
registerAccountReset('offline snapshots', () => offlineDb.clearAllExcept(DEVICE_COLLECTIONS));
