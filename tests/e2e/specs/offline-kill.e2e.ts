import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import {
  backend,
  backendSettings,
  blobEndpoint,
  failNext,
  lastSeen,
  requestsSince,
  resetBackend,
  signInNatively,
  until,
} from '../harness/backend.ts';
import { startBlobProxy, type BlobProxy } from '../harness/blob-proxy.ts';
import { killApplication, offlineFiles, offlineRecords, offlineWrite, readSyncQueue, writeHorseAndDiaryQueue } from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';
import { recordUpsert } from '../../../web/src/lib/services/offline-db/statements.ts';

// The application killed (SIGKILL) in the middle of sending queued work: the next start neither
// loses nor repeats any of it.

const CHUNK = 256 * 1024;
const SIZE = 2 * CHUNK + 90_112;
const INTERRUPTED = 'Upload interrupted when the app stopped; recovered for retry.';

describe('offline work killed half way', () => {
  const app = useApp();
  let proxy: BlobProxy;
  let token: string;
  let userId: string;

  before(async () => {
    proxy = await startBlobProxy(blobEndpoint);
  });
  after(async () => {
    await resetBackend().catch(() => {});
    await proxy?.close();
  });

  test('a replay killed while the diary is on its way creates the horse once and the diary once, under the real id', async () => {
    await resetBackend();
    ({ token, userId } = (await signInNatively(app.current())).session);
    writeHorseAndDiaryQueue('e2e_kill', userId, { name: 'Kill Foal', gender: 'gelding' }, { category: 'dentist', field1: 'Teeth rasped' });
    // The diary's first call is held, and its connection dropped once the application is gone.
    await failNext({ method: 'POST', path: '/api/horses/*/diaries', delayMs: 15_000, close: true });
    const seen = await lastSeen('/api/horses/*/diaries');

    await openPage(app.current(), '/app');
    const held = await until('the held diary call', async () =>
      (await requestsSince('/api/horses/*/diaries', seen)).find((r) => r.method === 'POST'),
    );
    const foals = () => backend('/api/horses', { token }).then((list) => list.filter((h: { name: string }) => h.name === 'Kill Foal'));
    const [foal] = await foals();
    assert.equal(held.path, `/api/horses/${foal.horseId}/diaries`);
    // The created horse has left the file, and the diary waiting there names the real id.
    const waiting = JSON.parse(readSyncQueue());
    assert.deepEqual(
      waiting.map((change: any) => [change.id, change.endpoint, change.body.horseId]),
      [['sq_e2e_kill_diary', `/horses/${foal.horseId}/diaries`, foal.horseId]],
    );

    await killApplication();
    await app.restart();
    await until('the queue to empty', async () => (readSyncQueue() === '[]' ? true : undefined));
    assert.equal((await foals()).length, 1);
    const diaries = await backend(`/api/horses/${foal.horseId}/diaries`, { token });
    assert.deepEqual(
      diaries.map((d: any) => [d.category, d.field1]),
      [['dentist', 'Teeth rasped']],
    );
  });

  test('an upload killed half way is recovered as queued and resumed in the same session without the stored blocks', async () => {
    await resetBackend();
    ({ token, userId } = (await signInNatively(app.current())).session);
    await backendSettings({ chunkSizeBytes: CHUNK, blobPublicEndpoint: proxy.endpoint });
    const [horse] = await backend('/api/horses', { token });
    const analysesBefore = (await backend('/api/analyses?page=1&pageSize=1', { token })).totalCount;
    const id = 'vq_e2e_killed';
    mkdirSync(offlineFiles.videos, { recursive: true });
    const copy = join(offlineFiles.videos, `${id}.mp4`);
    writeFileSync(copy, randomBytes(SIZE));
    await offlineWrite(app.current(), [
      recordUpsert('video_uploads', id, {
        id,
        ownerUserId: userId,
        horseId: horse.horseId,
        direction: 'right',
        gait: 'walk',
        localVideoPath: copy,
        fileName: `${id}.mp4`,
        fileSize: SIZE,
        createdAt: Date.now() - 5000,
        status: 'queued',
        retries: 0,
      }),
    ]);
    proxy.blockPuts.length = 0;
    // The first block is stored; the second is kept waiting until the application is gone.
    proxy.failNextBlocks([{ pass: true }, { hold: true }]);
    const seenSessions = await lastSeen('/api/analyses/upload-sessions');

    await openPage(app.current(), '/app');
    await until('the second block to be held', async () => (proxy.blockPuts[1]?.outcome === 'held' ? true : undefined));
    assert.equal(proxy.blockPuts[0].outcome, 201);
    const [sending] = await offlineRecords(app.current(), 'video_uploads');
    assert.equal(sending.status, 'uploading');
    const [stored, interrupted] = proxy.blockPuts.map((put) => put.blockId);

    await killApplication();
    proxy.releaseHeld();
    const page = await app.restart();
    // Recovery happens at activation, two seconds before the start flush sends the item again.
    const recovered = await until(
      'the recovered record',
      async () => {
        // Until then the record is the killed run's; a later send stamps a new attempt time.
        const [record] = await offlineRecords(page, 'video_uploads');
        if (record?.status === 'uploading' && record.lastAttemptAt === sending.lastAttemptAt) return undefined;
        return record ?? null;
      },
      20_000,
      50,
    );
    assert.deepEqual(
      recovered && { status: recovered.status, lastError: recovered.lastError, failureKind: recovered.failureKind },
      { status: 'queued', lastError: INTERRUPTED, failureKind: 'transient' },
    );

    await until('the upload to finish', async () => ((await offlineRecords(page, 'video_uploads')).length === 0 ? true : undefined), 60_000, 500);
    const resumed = proxy.blockPuts.slice(2);
    assert.deepEqual(resumed.map((put) => put.outcome), [201, 201]);
    assert.equal(resumed[0].blockId, interrupted);
    assert.ok(!resumed.some((put) => put.blockId === stored), 'the stored block was sent again');
    const sessions = await requestsSince('/api/analyses/upload-sessions', seenSessions);
    assert.deepEqual(sessions.map((r) => r.body.clientUploadId), [id, id]);
    assert.equal((await requestsSince('/api/analyses/upload-sessions/*/complete', seenSessions)).length, 1);
    assert.equal((await backend('/api/analyses?page=1&pageSize=1', { token })).totalCount, analysesBefore + 1);
  });
});
