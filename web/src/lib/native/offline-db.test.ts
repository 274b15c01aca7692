// The write command's contract, played by the SQLite fake that the offline services are tested
// against: the native command must answer the same.

import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { offlineDbTransaction, type OfflineSqlStatement } from './offline-db';
import { fakeDevice, OFFLINE_DB_ERRORS, type FakeDevice } from './testing';

let device: FakeDevice;

const CREATE =
  'CREATE TABLE IF NOT EXISTS offline_items (collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, ' +
  'horse_id TEXT, created_at INTEGER, sync_status TEXT, updated_at INTEGER NOT NULL, PRIMARY KEY (collection, id))';
const INSERT = 'INSERT INTO offline_items (collection, id, data, updated_at) VALUES ($1, $2, $3, $4)';

beforeEach(() => {
  device = fakeDevice({ busyTimeoutMs: 0 });
  const db = device.sqlite.open();
  db.pragma('journal_mode = WAL');
  db.exec(CREATE);
  db.close();
});
afterEach(() => device.dispose());

const rows = () => device.sqlite.open().prepare('SELECT id, data FROM offline_items ORDER BY id').all();

describe('offline_db_transaction', () => {
  it.each([
    ['SQLITE:offline.db', OFFLINE_DB_ERRORS.scheme],
    ['offline.db', OFFLINE_DB_ERRORS.scheme],
    ['', OFFLINE_DB_ERRORS.scheme],
    ['sqlite:other.db', OFFLINE_DB_ERRORS.notAllowed],
    ['sqlite:./offline.db', OFFLINE_DB_ERRORS.notAllowed],
    ['sqlite:offline.db ', OFFLINE_DB_ERRORS.notAllowed],
    ['sqlite:/tmp/offline.db', OFFLINE_DB_ERRORS.notAllowed],
  ])('refuses the path %j', async (path, text) => {
    await expect(offlineDbTransaction([], path)).rejects.toThrow(text);
    expect(device.sqlite.transactions).toEqual([]);
  });

  it('commits an empty list and answers nothing', async () => {
    await expect(offlineDbTransaction([])).resolves.toBeUndefined();
  });

  it('leaves nothing of a call whose second statement fails, and names that failure', async () => {
    const statements: OfflineSqlStatement[] = [
      { query: INSERT, values: ['horses', 'a', '{}', 1] },
      { query: 'INSERT INTO missing_table VALUES ($1)', values: [1] },
      { query: INSERT, values: ['horses', 'c', '{}', 1] },
    ];
    await expect(offlineDbTransaction(statements)).rejects.toThrow(
      `${OFFLINE_DB_ERRORS.execute}no such table: missing_table`,
    );
    expect(rows()).toEqual([]);
  });

  it('binds numbers as REAL, booleans as integers and lists and objects as compact JSON', async () => {
    const values = [null, true, 3, 2.5, 'text', [1, 'two'], { a: 1, b: [true] }];
    // The same value into a TEXT column shows how it was bound (a REAL 3 reads "3.0"), and into an
    // INTEGER column what SQLite keeps of it.
    await offlineDbTransaction(
      values.map((value, index) => ({
        query:
          'INSERT INTO offline_items (collection, id, data, sync_status, created_at, updated_at) ' +
          "VALUES ('probe', $1, '{}', $2, $3, 0)",
        values: [String(index), value, value],
      })),
    );
    const stored = device.sqlite
      .open()
      .prepare(
        'SELECT sync_status AS bound, created_at AS kept, typeof(created_at) AS type FROM offline_items',
      )
      .all();
    expect(stored).toEqual([
      { bound: null, kept: null, type: 'null' },
      { bound: '1', kept: 1, type: 'integer' },
      { bound: '3.0', kept: 3, type: 'integer' },
      { bound: '2.5', kept: 2.5, type: 'real' },
      { bound: 'text', kept: 'text', type: 'text' },
      { bound: '[1,"two"]', kept: '[1,"two"]', type: 'text' },
      { bound: '{"a":1,"b":[true]}', kept: '{"a":1,"b":[true]}', type: 'text' },
    ]);
  });

  it('runs a statement without values or with null values, and refuses a list holding only the query', async () => {
    await offlineDbTransaction([
      { query: "INSERT INTO offline_items (collection, id, data, updated_at) VALUES ('h', 'a', '{}', 0)" },
      {
        query: "INSERT INTO offline_items (collection, id, data, updated_at) VALUES ('h', 'b', '{}', 0)",
        values: null,
      },
    ]);
    expect(rows()).toHaveLength(2);
    const listForm = [['DELETE FROM offline_items']] as unknown as OfflineSqlStatement[];
    await expect(offlineDbTransaction(listForm)).rejects.toThrow(/^invalid args `statements`/);
    expect(rows()).toHaveLength(2);
  });

  it.each([
    'COMMIT',
    'ROLLBACK',
    'SAVEPOINT s',
    'PRAGMA journal_mode = DELETE',
    'DROP TABLE offline_items',
    "ATTACH DATABASE 'x.db' AS x",
    "DELETE FROM offline_items; INSERT INTO offline_items VALUES ('x','y','{}',NULL,NULL,NULL,0)",
  ])('refuses %j without splitting the transaction', async (query) => {
    await expect(
      offlineDbTransaction([{ query: INSERT, values: ['h', 'kept-out', '{}', 0] }, { query }]),
    ).rejects.toThrow(OFFLINE_DB_ERRORS.execute);
    expect(rows()).toEqual([]);
  });

  it('reports a database that another connection holds as busy when the transaction starts', async () => {
    const holder = device.sqlite.open();
    holder.exec('BEGIN IMMEDIATE');
    await expect(offlineDbTransaction([{ query: INSERT, values: ['h', 'a', '{}', 0] }])).rejects.toThrow(
      `${OFFLINE_DB_ERRORS.begin}database is locked`,
    );
    holder.exec('ROLLBACK');
    await offlineDbTransaction([{ query: INSERT, values: ['h', 'a', '{}', 0] }]);
    expect(rows()).toHaveLength(1);
  });
});
