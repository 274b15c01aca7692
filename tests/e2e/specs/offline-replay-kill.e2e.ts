import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdirSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import { backend, failNext, lastSeen, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { killApplication, offlineFiles, offlineRecords, readSyncQueue } from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';

// Queued changes whose answer never arrived, and offline data left damaged: the next start sends
// each change once and works on with fresh offline data.

const configFolder = join(process.env.XDG_CONFIG_HOME!, process.env.PELMORA_E2E_IDENTIFIER!);
const HELD_MS = 6000;

// A horse created offline by an earlier run, waiting in the change queue.
const horseCreate = (id: string, userId: string, name: string) => ({
  id,
  entityType: 'horse',
  entityId: `temp_${id}`,
  tempId: `temp_${id}`,
  operation: 'create',
  endpoint: '/horses',
  method: 'POST',
  body: { name, gender: 'mare' },
  createdAt: Date.now() - 1000,
  retries: 0,
  userId,
});

function writeQueue(entries: unknown[]) {
  mkdirSync(join(offlineFiles.syncQueue, '..'), { recursive: true });
  writeFileSync(offlineFiles.syncQueue, JSON.stringify(entries));
}

// The files set aside under `name` (the database's log files go along under the same stamp).
const setAside = (folder: string, name: string) => readdirSync(folder).filter((entry) => /^\.corrupt-\d+$/.test(entry.slice(name.length)) && entry.startsWith(name));

describe('offline work after a kill and after damage', () => {
  const app = useApp();
  let token: string;
  let userId: string;

  after(async () => {
    await resetBackend().catch(() => {});
  });

  const named = async (name: string) => (await backend('/api/horses', { token })).filter((h: { name: string }) => h.name === name);

  test('a create killed while the backend takes 6 s to answer is sent again under its key and lands once', async () => {
    await resetBackend();
    ({ token, userId } = (await signInNatively(app.current())).session);
    writeQueue([horseCreate('sq_e2e_held', userId, 'Held Foal')]);
    // The backend holds the create, then makes the horse after the application is gone.
    await failNext({ method: 'POST', path: '/api/horses', delayMs: HELD_MS });
    const seen = await lastSeen('/api/horses');

    await openPage(app.current(), '/app');
    await until('the held create', async () => (await requestsSince('/api/horses', seen)).find((r) => r.method === 'POST'));
    await killApplication();
    await app.restart();
    await until('the queue to empty', async () => (readSyncQueue() === '[]' ? true : undefined), 60_000);

    const creates = (await requestsSince('/api/horses', seen)).filter((r) => r.method === 'POST');
    assert.deepEqual(
      creates.map((r) => r.headers['idempotency-key']),
      ['sq_e2e_held', 'sq_e2e_held'],
    );
    // The held attempt finishes too; whichever came second was answered with the first one's horse.
    await new Promise((r) => setTimeout(r, HELD_MS));
    assert.equal((await named('Held Foal')).length, 1);
  });

  test('a start with junk in the change queue and a damaged offline database sets both aside and works on', async () => {
    await resetBackend();
    ({ token, userId } = (await signInNatively(app.current())).session);
    await killApplication();
    const good = horseCreate('sq_e2e_junk', userId, 'Junk Foal');
    const junk = [1, null, 'x', { id: 'q1' }, { ...good, id: 'sq_e2e_connect', method: 'CONNECT' }];
    writeQueue([junk[0], junk[1], junk[2], junk[3], good, junk[4]]);
    mkdirSync(configFolder, { recursive: true });
    // The journal of the killed run would still answer the first pages of the old database.
    for (const journal of ['offline.db-wal', 'offline.db-shm']) rmSync(join(configFolder, journal), { force: true });
    writeFileSync(join(configFolder, 'offline.db'), randomBytes(64 * 1024));

    const page = await app.restart();
    await until('the queue to empty', async () => (readSyncQueue() === '[]' ? true : undefined), 60_000);
    assert.equal((await named('Junk Foal')).length, 1);
    const [queueAside] = setAside(join(offlineFiles.syncQueue, '..'), 'sync-queue.json');
    assert.deepEqual(JSON.parse(readFileSync(join(offlineFiles.syncQueue, '..', queueAside!), 'utf8')), junk);

    // The fresh database takes the horses from the backend again; the damaged one is kept beside it.
    const stored = await until('the horses in the offline database', async () => {
      const horses = await offlineRecords(page, 'horses');
      return horses.some((h) => h.name === 'Junk Foal') ? horses : undefined;
    });
    assert.ok(stored.length > 1);
    assert.equal(setAside(configFolder, 'offline.db').length, 1);
  });
});
