import assert from 'node:assert/strict';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { invoke, useApp, type App } from '../harness/app.ts';
import { DEVICE_COLLECTIONS } from '../../../web/src/lib/services/offline-db/collections.ts';
import { Queries } from '../../../web/src/lib/services/offline-db/queries.ts';
import {
  ADD_ETAG_COLUMN,
  INDEXES,
  METADATA_COLUMNS,
  PRAGMAS,
  TABLES,
} from '../../../web/src/lib/services/offline-db/schema.ts';
import {
  clearAllExceptStatements,
  etagUpsert,
  metadataUpsert,
  recordUpsert,
} from '../../../web/src/lib/services/offline-db/statements.ts';

// The offline database's own statements against the shell's SQL plug-in in the real window: the
// plug-in's authorizer must let every one of them through, and the native SQLite must read them as
// the module means them. An older database (without the entity tag column) is made first, in a file
// of the test's own: the page opens and migrates its offline.db as it starts.

const db = 'sqlite:offline-statements-e2e.db';
const configDir = join(process.env.XDG_CONFIG_HOME!, process.env.PELMORA_E2E_IDENTIFIER!);
for (const suffix of ['', '-wal', '-shm']) rmSync(join(configDir, `offline-statements-e2e.db${suffix}`), { force: true });

async function run(app: App, command: 'execute' | 'select', query: string, values: readonly unknown[] = []) {
  const answer = await invoke(app, `plugin:sql|${command}`, { db, query, values });
  assert.equal(answer.ok, true, `${query}: ${String(answer.rejection)}`);
  return answer.value;
}

const rows = async (app: App, query: string, values: readonly unknown[]) =>
  ((await run(app, 'select', query, values)) as { data: string }[]).map((row) => JSON.parse(row.data));

describe('offline database statements', () => {
  const app = useApp();

  test('an older database gains the entity tag column and the indexes once', async () => {
    const page = app.current();
    assert.deepEqual(await invoke(page, 'plugin:sql|load', { db }), { ok: true, value: db });
    await run(
      page,
      'execute',
      'CREATE TABLE offline_collection_metadata (collection TEXT PRIMARY KEY, version INTEGER NOT NULL DEFAULT 1, last_synced_at INTEGER)',
    );
    await run(page, 'execute', "INSERT INTO offline_collection_metadata VALUES ('horses', 1, 42)");

    for (let round = 0; round < 2; round++) {
      for (const statement of [...PRAGMAS, ...TABLES]) await run(page, 'execute', statement);
      const columns = (await run(page, 'select', METADATA_COLUMNS)) as { name: string }[];
      if (!columns.some((column) => column.name === 'etag')) await run(page, 'execute', ADD_ETAG_COLUMN);
      for (const statement of INDEXES) await run(page, 'execute', statement);
    }
    const columns = (await run(page, 'select', METADATA_COLUMNS)) as { name: string }[];
    assert.deepEqual(
      columns.map((column) => column.name),
      ['collection', 'version', 'last_synced_at', 'etag'],
    );
    assert.deepEqual(await run(page, 'select', Queries.lastSyncedAt, ['horses']), [{ last_synced_at: 42 }]);
  });

  test('records read back newest first, by horse, and by page', async () => {
    const page = app.current();
    const write = async (statement: { query: string; values?: readonly unknown[] | null }) =>
      run(page, 'execute', statement.query, statement.values ?? []);
    await write(recordUpsert('analyses', 'undated', { analysisId: 'undated', horseId: 'h1' }));
    await write(recordUpsert('analyses', 'old', { analysisId: 'old', horseId: 'h2', createdAt: '2024-01-01T00:00:00Z' }));
    await write(recordUpsert('analyses', 'new', { analysisId: 'new', horseId: 'h1', createdAt: 1_800_000_000_000 }));
    await write(recordUpsert('analyses', 'old', { analysisId: 'old', horseId: 'h1', createdAt: '2024-01-01T00:00:00Z' }));

    const ids = (records: { analysisId: string }[]) => records.map((record) => record.analysisId);
    assert.deepEqual(ids(await rows(page, Queries.list, ['analyses'])), ['new', 'old', 'undated']);
    assert.deepEqual(ids(await rows(page, Queries.page, ['analyses', 1, 1])), ['old']);
    assert.deepEqual(ids(await rows(page, Queries.byHorse, ['analyses', 'h1'])), ['new', 'old', 'undated']);
    assert.deepEqual(ids(await rows(page, Queries.byId, ['analyses', 'old'])), ['old']);
    assert.deepEqual(await run(page, 'select', Queries.count, ['analyses']), [{ count: 3 }]);
  });

  test('the entity tag and the sync time of a key leave each other alone; a reset keeps the device collections', async () => {
    const page = app.current();
    const write = async (statement: { query: string; values?: readonly unknown[] | null }) =>
      run(page, 'execute', statement.query, statement.values ?? []);
    const key = 'analyses:page:1:size:50';
    await write(metadataUpsert(key, 10));
    await write(etagUpsert(key, '"v1"'));
    await write(metadataUpsert(key, 20));
    assert.deepEqual(await run(page, 'select', Queries.etag, [key]), [{ etag: '"v1"' }]);
    assert.deepEqual(await run(page, 'select', Queries.lastSyncedAt, [key]), [{ last_synced_at: 20 }]);

    await write(recordUpsert('video_uploads', 'vq_1', { id: 'vq_1' }));
    await write(metadataUpsert('video_uploads', 5));
    for (const statement of clearAllExceptStatements(DEVICE_COLLECTIONS)) await write(statement);
    assert.deepEqual(await run(page, 'select', 'SELECT collection, id FROM offline_items'), [
      { collection: 'video_uploads', id: 'vq_1' },
    ]);
    assert.deepEqual(await run(page, 'select', 'SELECT collection FROM offline_collection_metadata'), [
      { collection: 'video_uploads' },
    ]);
  });
});
