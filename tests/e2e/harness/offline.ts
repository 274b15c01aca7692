// The application's offline data seen from the tests: `offline.db` read through the SQL plug-in
// and written through the offline transaction command, the files the offline services keep in the
// data folder, and a hard stop of the application (as a crash or a power cut would stop it).
import { mkdirSync, readdirSync, readFileSync, readlinkSync, realpathSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { invoke, paths, type App } from './app.ts';
import { until } from './backend.ts';

const DB = 'sqlite:offline.db';

export const offlineFiles = {
  syncQueue: join(paths.appData, 'offline-data', 'sync-queue.json'),
  videos: join(paths.appData, 'offline-data', 'videos'),
  cache: join(paths.appData, 'cache'),
};

// The interface makes the offline database when it starts; records are placed once it exists.
export const offlineDbReady = (app: App) =>
  until('the offline database', () => offlineRecords(app, 'video_uploads').then(() => true, () => undefined));

/** The statement that stores a record of an offline collection as the application itself does. */
export const offlineInsert = (collection: string, record: { id: string; horseId: string; createdAt: number }) => ({
  query:
    'INSERT INTO offline_items (collection, id, data, horse_id, created_at, sync_status, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7)',
  values: [collection, record.id, JSON.stringify(record), record.horseId, record.createdAt, null, Date.now()],
});

async function sql(app: App, command: string, args: Record<string, unknown>) {
  const answer = await invoke(app, command, args);
  if (!answer.ok) throw new Error(`${command}: ${String(answer.rejection)}`);
  return answer.value;
}

/** Rows of a query on `offline.db`, through the page's SQL plug-in. */
export async function offlineSelect<T = Record<string, unknown>>(app: App, query: string, values: unknown[] = []) {
  await sql(app, 'plugin:sql|load', { db: DB });
  return (await sql(app, 'plugin:sql|select', { db: DB, query, values })) as T[];
}

/** The stored records of a collection, newest first. */
export async function offlineRecords<T = any>(app: App, collection: string): Promise<T[]> {
  const rows = await offlineSelect<{ data: string }>(
    app,
    'SELECT data FROM offline_items WHERE collection = $1 ORDER BY created_at DESC, id',
    [collection],
  );
  return rows.map((row) => JSON.parse(row.data) as T);
}

export async function offlineMetadata(app: App, collection: string) {
  const [row] = await offlineSelect<{ last_synced_at: number | null; etag: string | null }>(
    app,
    'SELECT last_synced_at, etag FROM offline_collection_metadata WHERE collection = $1',
    [collection],
  );
  return row ?? null;
}

/** Runs the statements in one transaction of the offline write command. */
export async function offlineWrite(app: App, statements: { query: string; values?: readonly unknown[] | null }[]) {
  await sql(app, 'offline_db_transaction', { dbPath: DB, statements });
}

function writeSyncQueue(changes: unknown[]) {
  mkdirSync(join(offlineFiles.syncQueue, '..'), { recursive: true });
  writeFileSync(offlineFiles.syncQueue, JSON.stringify(changes));
}

/**
 * What an earlier run left in the change queue: a horse created offline under a temporary id, then
 * a diary entry of that horse; `name` tells the changes of one test from another's.
 */
export function writeHorseAndDiaryQueue(name: string, userId: string, horse: object, diary: object) {
  const horseId = `temp_${name}_horse`;
  const diaryId = `temp_${name}_diary`;
  const now = Date.now();
  const created = { operation: 'create', method: 'POST', retries: 0, userId };
  writeSyncQueue([
    { ...created, id: `sq_${name}_horse`, entityType: 'horse', entityId: horseId, tempId: horseId, endpoint: '/horses', body: horse, createdAt: now - 2000 },
    {
      ...created,
      id: `sq_${name}_diary`,
      entityType: 'diary',
      entityId: diaryId,
      tempId: diaryId,
      endpoint: `/horses/${horseId}/diaries`,
      body: { horseId, ...diary },
      createdAt: now - 1000,
    },
  ]);
}

export const readSyncQueue = () => readFileSync(offlineFiles.syncQueue, 'utf8');

// The processes of this run's application binary (an application of another worktree has
// another binary and is left alone).
function applicationPids(): number[] {
  const binary = realpathSync(process.env.PELMORA_APP!);
  const found: number[] = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) === binary) found.push(Number(entry));
    } catch {
      // Gone, or not ours to read.
    }
  }
  return found;
}

const alive = (pid: number) => {
  try {
    return !readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1]?.startsWith('Z');
  } catch {
    return false;
  }
};

/** Ends the running application with SIGKILL: no handler of its own runs. */
export async function killApplication(): Promise<void> {
  const pids = applicationPids();
  if (pids.length === 0) throw new Error('the application is not running');
  for (const pid of pids) process.kill(pid, 'SIGKILL');
  const deadline = Date.now() + 10_000;
  while (pids.some(alive)) {
    if (Date.now() > deadline) throw new Error('the application outlived SIGKILL');
    await new Promise((r) => setTimeout(r, 100));
  }
}
