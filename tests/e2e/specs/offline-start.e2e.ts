import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { screenshot, useApp, type App } from '../harness/app.ts';
import { api, backend, lastSeen, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import {
  offlineFiles,
  offlineMetadata,
  offlineRecords,
  offlineWrite,
  readSyncQueue,
  writeHorseAndDiaryQueue,
} from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';
import { recordUpsert } from '../../../web/src/lib/services/offline-db/statements.ts';

// What the offline services do when the interface starts, each start being a new boot of the page
// in the running application: the cache folder trimmed to its budget, the signed-in user's copies
// kept in offline.db and revalidated with their entity tags, and the changes and videos left
// waiting by an earlier run sent at once.

const MIB = 1_048_576;
const FIRST_PAGE_KEY = 'analyses:page:1:size:50';
const SENT_TOAST = 'Video sent: the analysis has started';

const textOnPage = (app: App, text: string) =>
  app.execute((text: string) => document.body.innerText.includes(text), text) as Promise<boolean>;

describe('offline data at start', () => {
  const app = useApp();
  let token: string;
  let userId: string;

  test('an over-full cache folder is trimmed to its budget, oldest entries first, after start', async () => {
    // Eleven entries of 1 MiB against the general budget of 10 MiB: the trim goes down to 80 %.
    rmSync(offlineFiles.cache, { recursive: true, force: true });
    mkdirSync(offlineFiles.cache, { recursive: true });
    const names = Array.from({ length: 11 }, (_, i) => `e2e-entry-${String(i).padStart(2, '0')}.cache.json`);
    const start = Date.now() - 60_000;
    names.forEach((name, i) => {
      const entry = {
        data: 'x'.repeat(MIB - 4096),
        timestamp: start + i * 1000,
        ttl: 86_400_000,
        size: MIB,
        metadata: { priority: 'medium', version: '1.0' },
      };
      writeFileSync(join(offlineFiles.cache, name), JSON.stringify(entry));
    });
    const folderBytes = () =>
      readdirSync(offlineFiles.cache).reduce((sum, name) => sum + statSync(join(offlineFiles.cache, name)).size, 0);
    assert.ok(folderBytes() > 10.9 * MIB);

    await openPage(app.current(), '/');
    const kept = await until(
      'the reconciliation 15 s after start',
      async () => {
        const left = readdirSync(offlineFiles.cache).filter((name) => name.startsWith('e2e-entry-'));
        return left.length < names.length ? left.sort() : undefined;
      },
      30_000,
      500,
    );
    assert.deepEqual(kept, names.slice(3));
    assert.ok(folderBytes() <= 8 * MIB, `${folderBytes()} bytes are left`);
  });

  test('after sign-in offline.db holds the horses and the first analyses page; an aged copy is revalidated with 304 and kept', async () => {
    await resetBackend();
    const { session } = await signInNatively(app.current());
    token = session.token;
    userId = session.userId;
    const horses = await backend('/api/horses', { token });
    const firstPage = await backend('/api/analyses?page=1&pageSize=50', { token });
    const tagOf = async (path: string) =>
      (await fetch(`${api}${path}`, { headers: { Authorization: `Bearer ${token}` } })).headers.get('etag');
    const horsesTag = await tagOf('/horses');
    const pageTag = await tagOf('/analyses?page=1&pageSize=50');

    await openPage(app.current(), '/app');
    const stored = await until('the copies in offline.db', async () => {
      const [h, a, hm, am] = await Promise.all([
        offlineRecords(app.current(), 'horses'),
        offlineRecords(app.current(), 'analyses'),
        offlineMetadata(app.current(), 'horses'),
        offlineMetadata(app.current(), FIRST_PAGE_KEY),
      ]);
      return h.length === horses.length && a.length === firstPage.items.length && hm?.etag && am?.etag
        ? { horses: h, analyses: a }
        : undefined;
    });
    const ids = (list: { horseId?: string; analysisId?: string }[], key: 'horseId' | 'analysisId') =>
      list.map((item) => item[key]).sort();
    assert.deepEqual(ids(stored.horses, 'horseId'), ids(horses, 'horseId'));
    assert.deepEqual(ids(stored.analyses, 'analysisId'), ids(firstPage.items, 'analysisId'));
    assert.equal((await offlineMetadata(app.current(), 'horses'))?.etag, horsesTag);
    assert.equal((await offlineMetadata(app.current(), FIRST_PAGE_KEY))?.etag, pageTag);

    // Older than two minutes: the next start asks again, with the stored tags.
    const aged = Date.now() - 121_000;
    await offlineWrite(app.current(), [
      {
        query: 'UPDATE offline_collection_metadata SET last_synced_at = $1 WHERE collection IN ($2, $3)',
        values: [aged, 'horses', 'analyses'],
      },
    ]);
    const seenHorses = await lastSeen('/api/horses');
    const seenAnalyses = await lastSeen('/api/analyses');
    await openPage(app.current(), '/app');
    const revalidated = async (path: string, seen: number, tag: string | null) =>
      until(`a 304 for ${path}`, async () =>
        (await requestsSince(path, seen)).find((r) => r.headers['if-none-match'] === tag && r.status !== null),
      );
    assert.equal((await revalidated('/api/horses', seenHorses, horsesTag)).status, 304);
    assert.equal((await revalidated('/api/analyses', seenAnalyses, pageTag)).status, 304);

    const synced = await until('the new sync times', async () => {
      const [h, a] = await Promise.all([offlineMetadata(app.current(), 'horses'), offlineMetadata(app.current(), 'analyses')]);
      return h && a && h.last_synced_at! > aged && a.last_synced_at! > aged ? true : undefined;
    });
    assert.equal(synced, true);
    assert.deepEqual(await offlineRecords(app.current(), 'horses'), stored.horses);
    assert.deepEqual(await offlineRecords(app.current(), 'analyses'), stored.analyses);
  });

  test('changes queued by an earlier run are replayed right after start, in order, with the temporary id replaced', async () => {
    writeHorseAndDiaryQueue('e2e', userId, { name: 'Offline Foal', gender: 'mare' }, { category: 'shoeing', field1: 'New shoes all round' });
    const seenHorses = await lastSeen('/api/horses');
    const seenDiaries = await lastSeen('/api/horses/*/diaries');

    await openPage(app.current(), '/app');
    await until('the queue to empty', async () => (readSyncQueue() === '[]' ? true : undefined));
    const foal = (await backend('/api/horses', { token })).find((h: { name: string }) => h.name === 'Offline Foal');
    assert.ok(foal, 'the horse was not created');
    const [horsePost] = (await requestsSince('/api/horses', seenHorses)).filter((r) => r.method === 'POST');
    const diaryPosts = (await requestsSince('/api/horses/*/diaries', seenDiaries)).filter((r) => r.method === 'POST');
    assert.equal(horsePost.status, 201);
    assert.equal(diaryPosts.length, 1);
    assert.ok(diaryPosts[0].seq > horsePost.seq);
    assert.equal(diaryPosts[0].path, `/api/horses/${foal.horseId}/diaries`);
    assert.deepEqual(diaryPosts[0].body, { horseId: foal.horseId, category: 'shoeing', field1: 'New shoes all round' });
    assert.equal(diaryPosts[0].status, 201);

    const diaries = await until('the diary in offline.db', async () => {
      const stored = await offlineRecords(app.current(), 'diaries');
      return stored.some((d) => d.horseId === foal.horseId) ? stored : undefined;
    });
    const entry = diaries.find((d) => d.horseId === foal.horseId);
    assert.equal(entry.field1, 'New shoes all round');
    assert.equal(entry.id, entry.diaryId);
  });

  test('a video queued by an earlier run is sent after start, with a toast', async () => {
    const [horse] = await backend('/api/horses', { token });
    const id = 'vq_e2e_waiting';
    mkdirSync(offlineFiles.videos, { recursive: true });
    const copy = join(offlineFiles.videos, `${id}.mp4`);
    const bytes = randomBytes(300_000);
    writeFileSync(copy, bytes);
    const item = {
      id,
      ownerUserId: userId,
      horseId: horse.horseId,
      horseName: horse.name,
      direction: 'left',
      gait: 'trot',
      localVideoPath: copy,
      fileName: `${id}.mp4`,
      fileSize: bytes.length,
      createdAt: Date.now() - 5000,
      status: 'queued',
      retries: 0,
    };
    await offlineWrite(app.current(), [recordUpsert('video_uploads', id, item)]);
    const seenSessions = await lastSeen('/api/analyses/upload-sessions');

    await openPage(app.current(), '/app');
    await until('the toast', async () => ((await textOnPage(app.current(), SENT_TOAST)) ? true : undefined));
    await screenshot(app.current(), 'offline-start-video-sent-toast');

    const sessions = await requestsSince('/api/analyses/upload-sessions', seenSessions);
    assert.deepEqual(
      sessions.map((r) => [r.body.clientUploadId, r.body.fileName, r.body.horseId, r.status]),
      [[id, `${id}.mp4`, horse.horseId, 201]],
    );
    assert.deepEqual(await offlineRecords(app.current(), 'video_uploads'), []);
    await until('the copy to go', async () => (existsSync(copy) ? undefined : true));
  });
});
