import assert from 'node:assert/strict';
import { randomBytes } from 'node:crypto';
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { paths, useApp, type App } from '../harness/app.ts';
import { backend, backendSettings, blobEndpoint, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { startBlobProxy, type BlobProxy } from '../harness/blob-proxy.ts';
import { recordEvents, recordedEvents, settled, startInvoke } from '../harness/page.ts';

// The resumable upload from the page of the running application to the stand-in backend, its
// blocks going to the run's blob store through a proxy that fails them on request.
const CHUNK = 256 * 1024;
const SIZE = 2 * CHUNK + 90_112;
const EVENT = 'analysis-upload-progress';

// A video file in the application's data folder (the upload sends nothing from elsewhere).
function videoFile(name: string) {
  const folder = join(paths.appData, 'e2e-uploads');
  mkdirSync(folder, { recursive: true });
  const path = join(folder, name);
  const bytes = randomBytes(SIZE);
  writeFileSync(path, bytes);
  return { path, bytes };
}

function progress(clientUploadId: string, uploadedBytes: number, retrying = false) {
  return { clientUploadId, retrying, totalBytes: SIZE, uploadedBytes };
}

describe('resumable upload from the page', () => {
  const app = useApp();
  let proxy: BlobProxy;
  let token: string;
  let horseId: string;

  before(async () => {
    proxy = await startBlobProxy(blobEndpoint);
  });
  after(async () => {
    await resetBackend().catch(() => {});
    await proxy?.close();
  });

  // A fresh backend whose sessions use small blocks and name the proxy; the demo account signed in
  // on the native side; progress events recorded in the page.
  async function prepare(current: App) {
    await resetBackend();
    await backendSettings({ chunkSizeBytes: CHUNK, blobPublicEndpoint: proxy.endpoint });
    const { session } = await signInNatively(current);
    token = session.token;
    horseId = (await backend('/api/horses', { token }))[0].horseId;
    await recordEvents(current, EVENT);
    await recordedEvents(current, EVENT, { clear: true });
    proxy.blockPuts.length = 0;
  }

  function upload(current: App, localVideoPath: string, clientUploadId: string) {
    return startInvoke(current, 'native_upload_analysis_video', {
      request: { localVideoPath, fileName: 'ride.mp4', clientUploadId, horseId, direction: 'left', gait: 'trot' },
    }).then((call) => settled(current, call));
  }

  // The committed blob, read back through the session's own URL.
  async function committedBytes(clientUploadId: string) {
    const session = await backend('/api/analyses/upload-sessions', {
      token,
      body: { clientUploadId, contentType: 'video/mp4', direction: 'left', fileName: 'ride.mp4', fileSize: SIZE, gait: 'trot', horseId },
    });
    assert.equal(session.completed, true);
    return Buffer.from(await (await fetch(session.uploadUrl)).arrayBuffer());
  }

  async function eventsUntil(current: App, count: number) {
    return until(`${count} progress events`, async () => {
      const seen = await recordedEvents(current, EVENT);
      return seen.length >= count ? seen : undefined;
    }, 5000);
  }

  test('blocks that fail at first are sent again, and the analysis runs to its end', async () => {
    await prepare(app.current());
    const video = videoFile('retried.mp4');
    proxy.failNextBlocks([{ status: 503 }, { drop: true }]);

    const answer = await upload(app.current(), video.path, 'e2e-upload-retried');
    assert.equal(answer.ok, true, String(answer.rejection));
    const { analysisId } = answer.value;
    assert.equal(answer.value.status, 'in_queue');

    const events = await eventsUntil(app.current(), 6);
    const id = 'e2e-upload-retried';
    assert.deepEqual(events, [
      progress(id, 0),
      progress(id, 0, true),
      progress(id, 0, true),
      progress(id, CHUNK),
      progress(id, 2 * CHUNK),
      progress(id, SIZE),
    ]);
    const session = (await receivedRequests('/api/analyses/upload-sessions'))[0];
    assert.equal(session.status, 201);
    assert.deepEqual(proxy.blockPuts.map((p) => p.outcome), [503, 'dropped', 201, 201, 201]);
    const ids = proxy.blockPuts.map((p) => p.blockId);
    assert.deepEqual([ids[0], ids[1]], [ids[2], ids[2]]);
    assert.equal(new Set(ids).size, 3);
    assert.ok((await committedBytes(id)).equals(video.bytes));

    const statuses = new Set<string>();
    const done = await until('the analysis to complete', async () => {
      const p = await backend(`/api/analyses/${analysisId}/progress`, { token });
      statuses.add(p.status);
      return p.status === 'completed' ? p : undefined;
    }, 60_000, 500);
    assert.equal(done.progress, 100);
    assert.ok(statuses.has('in_queue') || statuses.has('processing'), [...statuses].join());
  });

  test('an interrupted upload resumes with the missing blocks only', async () => {
    await prepare(app.current());
    const video = videoFile('interrupted.mp4');
    const id = 'e2e-upload-resumed';
    // The second block is refused for good: the first run stops there.
    proxy.failNextBlocks([{ pass: true }, { status: 403 }]);

    const first = await upload(app.current(), video.path, id);
    assert.deepEqual(first, { ok: false, rejection: 'Failed to upload video block 1: status 403: injected failure' });
    assert.deepEqual(await eventsUntil(app.current(), 2), [progress(id, 0), progress(id, CHUNK)]);
    const sentFirst = proxy.blockPuts.map((p) => p.blockId);
    assert.equal(sentFirst.length, 2);
    await recordedEvents(app.current(), EVENT, { clear: true });

    const second = await upload(app.current(), video.path, id);
    assert.equal(second.ok, true, String(second.rejection));
    assert.deepEqual(await eventsUntil(app.current(), 3), [progress(id, CHUNK), progress(id, 2 * CHUNK), progress(id, SIZE)]);
    const sentSecond = proxy.blockPuts.slice(2);
    assert.deepEqual(sentSecond.map((p) => p.outcome), [201, 201]);
    assert.equal(sentSecond[0].blockId, sentFirst[1]);
    assert.ok(!sentSecond.some((p) => p.blockId === sentFirst[0]));
    assert.equal((await receivedRequests('/api/analyses/upload-sessions/*/complete')).length, 1);
    assert.ok((await committedBytes(id)).equals(video.bytes));
  });
});
