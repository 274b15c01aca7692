// The offline copies of the user's records, the upload queue and the kept videos, in `offline.db`.
// This module owns the database's shape and answers every read through the SQL plug-in; every
// write is one call of the native transaction command, so that it lands whole or not at all. A
// damaged file is set aside and a fresh one started, once the device's own records that can still
// be read are taken over.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { assertSameAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import {
  OFFLINE_DB_PATH,
  offlineDbTransaction,
  setOfflineDbAside,
  type OfflineSqlStatement,
} from '$lib/native/offline-db';
import { appDataDir, join } from '$lib/native/path';
import { Database } from '$lib/native/sql';
import { t } from '$lib/i18n';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { DEVICE_COLLECTIONS } from './collections';
import { isDamagedDatabaseError } from './damage';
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

export const NO_DATABASE_FILE = 'Something other than a database file was in the place of offline.db';
const DEVICE_ROWS =
  'SELECT collection, id, data FROM offline_items WHERE collection IN ($1, $2) ORDER BY created_at, id';

interface DeviceRow {
  collection: string;
  id: string;
  data: string;
}

export class OfflineDb {
  #ready = false;
  #preparing: Promise<void> | null = null;
  #opening: Promise<Database> | null = null;
  #legacyDir = '';
  // Counts the fresh starts after damage: an operation that failed on a file set aside since it
  // began is tried again instead of setting the fresh file aside in turn.
  #starts = 0;
  #told = false;

  get legacyDir(): string {
    return this.#legacyDir;
  }

  /** Opens, shapes and migrates the database once per page load; concurrent callers share one run. */
  init(): Promise<void> {
    if (this.#ready) return Promise.resolve();
    this.#preparing ??= this.#prepareOrStartAfresh().catch((error: unknown) => {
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

  async #prepareOrStartAfresh(): Promise<void> {
    // A folder or a pipe in the file's place is moved before SQLite opens it: it would fail to open
    // a folder, and wait on a pipe for ever. When the check itself fails, opening tells why.
    const movedAside = await setOfflineDbAside({ unlessRegularFile: true }).catch(() => null);
    if (movedAside !== null) {
      await this.#startAfresh(new Error(`${NO_DATABASE_FILE}; set aside as ${movedAside}`), true);
      return;
    }
    try {
      await this.#prepare();
    } catch (error) {
      if (!isDamagedDatabaseError(error)) throw error;
      await this.#startAfresh(error);
    }
  }

  // Sets the damaged file aside and prepares a fresh one in its place. Until that is done every
  // operation waits for it, as for a first preparation.
  #restart(cause: unknown): Promise<void> {
    this.#ready = false;
    this.#preparing = this.#startAfresh(cause).catch((error: unknown) => {
      this.#preparing = null;
      this.#opening = null;
      throw error;
    });
    return this.#preparing;
  }

  async #startAfresh(cause: unknown, setAside = false): Promise<void> {
    this.#starts += 1;
    console.error('The offline database is damaged; setting it aside and starting afresh:', cause);
    const deviceRows = await this.#readableDeviceRows();
    // The plug-in's connection still holds the old file; the write command opens its own per call.
    // Something that is no file was never opened.
    await this.#opening?.then((db) => db.close()).catch(() => {});
    this.#opening = null;
    if (!setAside) await setOfflineDbAside();
    await this.#prepare();
    await this.#takeOver(deviceRows);
    if (!this.#told) {
      this.#told = true;
      toast.warning(get(t)('notices.offlineDataReset'));
    }
  }

  // The upload queue and the kept videos exist on this device only; whatever of them the damaged
  // file still answers is kept. Everything else comes back from the backend.
  async #readableDeviceRows(): Promise<DeviceRow[]> {
    if (!this.#opening) return [];
    try {
      const db = await this.#opening;
      const rows = await db.select<DeviceRow[]>(DEVICE_ROWS, [...DEVICE_COLLECTIONS]);
      return rows.filter((row) => {
        try {
          JSON.parse(row.data);
          return true;
        } catch {
          return false;
        }
      });
    } catch {
      return [];
    }
  }

  async #takeOver(rows: DeviceRow[]): Promise<void> {
    if (rows.length === 0) return;
    try {
      await offlineDbTransaction(
        rows.map((row) => recordUpsert(row.collection, row.id, JSON.parse(row.data) as object)),
      );
    } catch (error) {
      console.error('Failed to keep the device records of the damaged offline database:', error);
    }
  }

  // Runs an operation; when it meets a damaged file, starts afresh (or waits for the fresh start
  // that another operation began) and runs it once more.
  async #guarded<T>(operation: () => Promise<T>): Promise<T> {
    const starts = this.#starts;
    try {
      return await operation();
    } catch (error) {
      if (!isDamagedDatabaseError(error)) throw error;
      if (starts === this.#starts && this.#ready) await this.#restart(error);
      else await this.init();
      return operation();
    }
  }

  // Every operation prepares the database under the account it started with; one that outlived a
  // change of account fails instead of touching the next account's data.
  async #prepared(): Promise<Database> {
    const generation = getAccountGeneration();
    await this.init();
    assertSameAccountGeneration(generation);
    return this.getDb();
  }

  #select<T>(query: string, values: unknown[]): Promise<T[]> {
    return this.#guarded(async () => {
      const db = await this.#prepared();
      return parseRows<T>(await db.select<{ data: string }[]>(query, values as never[]));
    });
  }

  #write(statements: OfflineSqlStatement[]): Promise<void> {
    return this.#guarded(async () => {
      await this.#prepared();
      await offlineDbTransaction(statements);
    });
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

  getLastSyncedAt(key: string): Promise<number | null> {
    return this.#guarded(async () => {
      const db = await this.#prepared();
      const [row] = await db.select<{ last_synced_at: number | null }[]>(Queries.lastSyncedAt, [key]);
      return row?.last_synced_at ?? null;
    });
  }

  getCollectionEtag(key: string): Promise<string | null> {
    return this.#guarded(async () => {
      const db = await this.#prepared();
      const [row] = await db.select<{ etag: string | null }[]>(Queries.etag, [key]);
      return row?.etag ?? null;
    });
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
