import assert from 'node:assert/strict';
import { createHash, randomBytes } from 'node:crypto';
import { after, before, describe, it } from 'node:test';
import { assertErrorBody, call, signIn, startAzurite, startStandIn, type BlobService, type Running } from './harness.js';

// Sends one block to the session's blob URL the way the application does.
async function putBlock(uploadUrl: string, blockId: string, bytes: Buffer): Promise<number> {
  const url = `${uploadUrl}&comp=block&blockid=${encodeURIComponent(blockId)}`;
  const response = await fetch(url, {
    method: 'PUT',
    headers: {
      'x-ms-version': '2023-11-03',
      'content-md5': createHash('md5').update(bytes).digest('base64'),
      'Content-Type': 'application/octet-stream',
    },
    body: new Uint8Array(bytes),
  });
  await response.arrayBuffer();
  return response.status;
}

async function until<T>(what: string, probe: () => Promise<T | undefined>, limitMs = 15_000): Promise<T> {
  const deadline = Date.now() + limitMs;
  for (;;) {
    const value = await probe();
    if (value !== undefined) return value;
    if (Date.now() > deadline) throw new Error(`gave up waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

describe('video uploads', () => {
  let blob: BlobService;
  let s: Running;
  let token: string;
  let horseId: string;
  before(async () => {
    blob = await startAzurite();
    s = await startStandIn({ chunkSizeBytes: 1024 }, blob);
    token = (await signIn(s.api)).token;
    horseId = (await call(`${s.api}/horses`, { token })).body[0].horseId;
  });
  after(async () => {
    await s?.stop();
    await blob?.stop();
  });

  const sessionBody = (clientUploadId: string, fileSize: number) => ({
    clientUploadId,
    contentType: 'video/mp4',
    direction: 'unknown',
    fileName: 'clip.mp4',
    fileSize,
    gait: 'walk',
    horseId,
  });

  it('resumes an interrupted upload, refuses completion while a block is missing, then commits in order', async () => {
    const video = randomBytes(2500);
    const created = await call(`${s.api}/analyses/upload-sessions`, { token, body: sessionBody('upload_1_resume1', video.length) });
    assert.equal(created.status, 201);
    const session = created.body;
    assert.equal(session.completed, false);
    assert.equal(session.fileSize, 2500);
    assert.equal(session.chunkSizeBytes, 1024);
    assert.deepEqual(session.blocks.map((b: any) => [b.index, b.size, b.uploaded]), [[0, 1024, false], [1, 1024, false], [2, 452, false]]);
    assert.equal(new Set(session.blocks.map((b: any) => b.blockId.length)).size, 1);
    assert.match(session.uploadUrl, /^http:\/\/127\.0\.0\.1:\d+\/devstoreaccount1\/videos\/.+\?.*sig=/);

    const bytesOf = (b: any) => video.subarray(b.index * 1024, b.index * 1024 + b.size);
    for (const b of session.blocks.slice(0, 2)) assert.equal(await putBlock(session.uploadUrl, b.blockId, bytesOf(b)), 201);

    const resumed = await call(`${s.api}/analyses/upload-sessions`, { token, body: sessionBody('upload_1_resume1', video.length) });
    assert.equal(resumed.status, 200);
    assert.equal(resumed.body.uploadSessionId, session.uploadSessionId);
    assert.equal(resumed.body.analysisId, session.analysisId);
    assert.deepEqual(resumed.body.blocks.map((b: any) => b.uploaded), [true, true, false]);

    const completeUrl = `${s.api}/analyses/upload-sessions/${session.uploadSessionId}/complete`;
    const refused = await call(completeUrl, { method: 'POST', token });
    assert.equal(refused.status, 409);
    assertErrorBody(refused.body, 'UPLOAD_INCOMPLETE');
    assert.deepEqual(refused.body.missingBlocks, [2]);

    const last = session.blocks[2];
    assert.equal(await putBlock(resumed.body.uploadUrl, last.blockId, bytesOf(last)), 201);
    const done = await call(completeUrl, { method: 'POST', token, headers: { 'content-type': 'application/json' } });
    assert.equal(done.status, 200);
    assert.equal(done.body.analysisId, session.analysisId);
    assert.equal(done.body.status, 'in_queue');

    // The committed blob is the file, byte for byte (the URL also grants reading).
    const stored = Buffer.from(await (await fetch(resumed.body.uploadUrl)).arrayBuffer());
    assert.ok(stored.equals(video));

    const repeated = await call(completeUrl, { method: 'POST', token });
    assert.equal(repeated.status, 200);
    const again = await call(`${s.api}/analyses/upload-sessions`, { token, body: sessionBody('upload_1_resume1', video.length) });
    assert.equal(again.body.completed, true);
  });

  it('moves the analysis through the queue and processing to a completed result', async () => {
    const video = randomBytes(700);
    const session = (await call(`${s.api}/analyses/upload-sessions`, { token, body: sessionBody('upload_2_timeline', 700) })).body;
    assert.equal(await putBlock(session.uploadUrl, session.blocks[0].blockId, video), 201);
    assert.equal((await call(`${s.api}/analyses/upload-sessions/${session.uploadSessionId}/complete`, { method: 'POST', token })).status, 200);
    assert.equal((await call(`${s.api}/analyses/active/check`, { token })).body.hasActive, true);

    const seen = new Set<string>();
    const last = await until('the analysis to complete', async () => {
      const p = await call(`${s.api}/analyses/${session.analysisId}/progress`, { token });
      assert.equal(p.status, 200);
      assert.ok(p.body.progress >= 0 && p.body.progress <= 100);
      seen.add(p.body.status);
      return p.body.status === 'completed' ? p.body : undefined;
    });
    assert.ok(seen.has('in_queue') || seen.has('processing'));
    assert.equal(last.progress, 100);
    const analysis = (await call(`${s.api}/analyses/${session.analysisId}`, { token })).body;
    assert.equal(analysis.status, 'completed');
    // The record names its result; the document itself is downloaded.
    assert.equal(analysis.result, undefined);
    assert.ok(Object.values(analysis.steps).every((n) => Number.isInteger(n) && (n as number) > 0));
    const result = (await call(`${s.api}/analyses/${session.analysisId}/download/result`, { token })).body;
    assert.equal((await call(result.downloadUrl)).body.analysisId, session.analysisId);
    // The finished upload keeps its own video, served from the blob store, a range at a time.
    const own = (await call(`${s.api}/analyses/${session.analysisId}/video`, { token })).body;
    assert.equal(own.videoType, 'original');
    const part = await fetch(own.downloadUrl, { headers: { range: 'bytes=100-199' } });
    assert.equal(part.status, 206);
    assert.equal(part.headers.get('content-range'), 'bytes 100-199/700');
    assert.deepEqual(Buffer.from(await part.arrayBuffer()), video.subarray(100, 200));
    const check = (await call(`${s.api}/analyses/active/check`, { token })).body;
    assert.deepEqual(check, { hasActive: false, recentlyCompletedId: session.analysisId, recentlyCompletedStatus: 'completed' });
  });

  it('names the public blob endpoint in upload URLs when one is set', async () => {
    const publicEndpoint = 'http://127.0.0.1:9/devstoreaccount1';
    await call(`${s.base}/__control/settings`, { body: { blobPublicEndpoint: publicEndpoint } });
    try {
      const session = (await call(`${s.api}/analyses/upload-sessions`, { token, body: sessionBody('upload_4_public', 10) })).body;
      const url = new URL(session.uploadUrl);
      assert.equal(url.origin, 'http://127.0.0.1:9');
      assert.equal(url.pathname, `/devstoreaccount1/videos/${session.analysisId}.mp4`);
      // The signature covers the path only: the same URL on the real endpoint is good.
      const direct = `${blob.endpoint}${url.pathname.slice('/devstoreaccount1'.length)}${url.search}`;
      assert.equal(await putBlock(direct, session.blocks[0].blockId, randomBytes(10)), 201);
    } finally {
      await call(`${s.base}/__control/settings`, { body: { blobPublicEndpoint: null } });
    }
  });

  it('refuses bad session requests without the 404 that would switch clients to the fallback', async () => {
    const cases: [unknown, string][] = [
      [{ ...sessionBody('upload_3_x', 100), horseId: 'no-such-horse' }, 'horseId'],
      [{ ...sessionBody('upload_3_x', 100), fileSize: -5 }, 'fileSize'],
      [{ ...sessionBody('upload_3_x', 100), fileSize: 1.5 }, 'fileSize'],
      [{ ...sessionBody('', 100) }, 'clientUploadId'],
    ];
    for (const [body, field] of cases) {
      const answer = await call(`${s.api}/analyses/upload-sessions`, { token, body });
      assert.equal(answer.status, 400, field);
      assert.ok(answer.body.validationErrors[field], field);
    }
  });

  it('takes a whole video in one multipart request', async () => {
    const form = new FormData();
    form.append('video', new Blob([new Uint8Array(randomBytes(3000))], { type: 'video/mp4' }), 'clip.mp4');
    form.append('data', JSON.stringify({ direction: 'unknown', fps: 30.0, gait: 'walk', horseId }));
    const answer = await fetch(`${s.api}/analyses/upload-video`, { method: 'POST', headers: { authorization: `Bearer ${token}` }, body: form });
    const body = (await answer.json()) as any;
    assert.equal(answer.status, 201);
    assert.equal(body.status, 'in_queue');
    const received = (await call(`${s.base}/__control/requests?path=/api/analyses/upload-video`)).body.requests;
    assert.deepEqual(received.at(-1).body.parts.map((p: any) => p.name), ['video', 'data']);
    assert.equal(received.at(-1).body.parts[0].size, 3000);

    const noData = new FormData();
    noData.append('video', new Blob([new Uint8Array(randomBytes(10))]), 'clip.mp4');
    const refused = await fetch(`${s.api}/analyses/upload-video`, { method: 'POST', headers: { authorization: `Bearer ${token}` }, body: noData });
    assert.equal(refused.status, 400);
    assertErrorBody(await refused.json(), 'VALIDATION_ERROR');
  });
});
