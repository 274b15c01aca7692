import assert from 'node:assert/strict';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { invoke, paths, useApp, type App } from '../harness/app.ts';
import { api, backend, receivedRequests, resetBackend, signInNatively } from '../harness/backend.ts';
import { takePageExport } from '../harness/modules.ts';

// The analysis caches of the running page against the stand-in: a seeded analysis's result and
// pose documents, its video and its angle pictures travel from the stand-in's signed addresses into
// their folders of the application data directory and are read from there the next time; the
// record calls go through the same native doors that the analyses service uses.

const fixtures = new URL('../../../fixtures/', import.meta.url);
const inAppData = (...parts: string[]) => join(paths.appData, ...parts);

// Runs `method` of a kept page export with the arguments; answers its JSON-safe result.
async function callPage(app: App, name: string, method: string, args: unknown[]): Promise<any> {
  const answer = (await app.executeAsync(
    (name: string, method: string, args: unknown[], done: (r: unknown) => void) => {
      const target = (window as any).__e2eModules[name];
      Promise.resolve(target[method](...args)).then(
        (value: unknown) => done({ ok: true, value: value instanceof Blob ? { blobSize: value.size, blobType: value.type } : value }),
        (rejection: unknown) => done({ ok: false, rejection: String(rejection) }),
      );
    },
    name,
    method,
    args,
  )) as { ok: boolean; value?: unknown; rejection?: string };
  if (!answer.ok) throw new Error(`${name}.${method}: ${answer.rejection}`);
  return answer.value;
}

describe('analysis caches', () => {
  const app = useApp();
  let token: string;
  let id: string;

  before(async () => {
    await resetBackend();
    const seed = await backend('/__control/seed');
    id = seed.analyses.auroraHeadAndHindReach;
    token = (await signInNatively(app.current())).session.token;
    // The caches load on demand from the module that registers them with the cache coordinator.
    const marker = 'Invalid analyses response';
    await takePageExport(app.current(), 'results', marker, ['getAnalysisResult', 'getPoseOverlay', 'preCacheResults']);
    await takePageExport(app.current(), 'videos', marker, ['getVideo', 'downloadVideo', 'getStreamUrl']);
    await takePageExport(app.current(), 'angles', marker, ['getAngleImage', 'getAllAngleImages']);
  });

  test('the result and pose documents are downloaded once and then read from their cache files', async () => {
    const result = await callPage(app.current(), 'results', 'getAnalysisResult', [id]);
    assert.equal(result.analysisId, id);
    assert.ok(existsSync(inAppData('analysis-results', `result-${id}.json`)));
    assert.deepEqual(await callPage(app.current(), 'results', 'getAnalysisResult', [id]), result);
    assert.equal((await receivedRequests(`/api/analyses/${id}/download/result`)).length, 1);
    assert.equal((await receivedRequests(`/api/files/analyses/${id}/result.json`)).length, 1);

    const pose = await callPage(app.current(), 'results', 'getPoseOverlay', [id]);
    assert.deepEqual([pose.version, pose.width, pose.height, pose.bodyparts.length, pose.points.length], [1, 320, 180, 30, 120]);
    await callPage(app.current(), 'results', 'getPoseOverlay', [id]);
    assert.equal((await receivedRequests(`/api/analyses/${id}/pose`)).length, 1);
  });

  test('the video and an angle picture are downloaded into their caches', async () => {
    const { downloadUrl } = await backend(`/api/analyses/${encodeURIComponent(id)}/video`, { token });
    const size = statSync(new URL('clips/analysis.mp4', fixtures)).size;
    const video = await app.current().executeAsync(
      (key: string, url: string, done: (r: unknown) => void) => {
        const videos = (window as any).__e2eModules.videos;
        videos
          .getVideo(key, () => Promise.resolve(url))
          .then(async (blob: Blob | null) => {
            const stream = await videos.getStreamUrl(key);
            const served = stream ? (await (await fetch(stream)).arrayBuffer()).byteLength : null;
            done({ size: blob?.size ?? null, type: blob?.type ?? null, stream, served, memory: videos.getMemoryStats() });
          }, (e: unknown) => done({ error: String(e) }));
      },
      id,
      downloadUrl,
    ) as any;
    assert.deepEqual([video.size, video.type, video.served], [size, 'video/mp4', size], JSON.stringify(video));
    assert.deepEqual(video.memory, { totalSize: size, totalVideos: 1 });
    assert.equal(statSync(inAppData('video-cache', `video-${id}.mp4`)).size, size);

    const picture = await callPage(app.current(), 'angles', 'getAngleImage', [id, 'leftfront', 1]);
    assert.match(picture, /^http:\/\/127\.0\.0\.1:\d+\//);
    assert.deepEqual(
      readFileSync(inAppData('angle-images', `angle-${id}-leftfront-1.png`)),
      readFileSync(new URL('analyses/angle-images/leftfront-1.png', fixtures)),
    );
    const all = await callPage(app.current(), 'angles', 'getAllAngleImages', [id, { rightfront: 1, leftfront: 2, righthind: 0, lefthind: 0 }]);
    assert.deepEqual(
      Object.fromEntries(Object.entries(all).map(([foot, list]) => [foot, (list as unknown[]).length])),
      { rightfront: 1, leftfront: 2, righthind: 0, lefthind: 0 },
    );
    assert.equal(all.leftfront[1], picture);
    assert.equal((await receivedRequests(`/api/analyses/${id}/angle-image`)).length, 3);
  });

  // FIXME: take `getAnalysis` and `deleteAnalysis` from the running page once a page uses them; until
  // then the built page leaves them out, so their native doors are driven directly.
  test('an analysis is deleted, and an unknown one answers 404', async () => {
    const read = (analysisId: string) =>
      invoke(app.current(), 'native_api_request', {
        request: { apiBaseUrl: api, endpoint: `/analyses/${encodeURIComponent(analysisId)}`, method: 'GET', body: null, requiresAuth: true },
      });
    assert.equal(((await read(id)).value as any).analysisId, id);
    const deleted = await backend(`/api/analyses/${encodeURIComponent(id)}`, { method: 'DELETE', token });
    assert.equal(deleted.analysisId, id);
    for (const analysisId of [id, 'no-such-analysis']) {
      const answer = await read(analysisId);
      assert.equal(answer.ok, false);
      assert.match(String(answer.rejection), /404/);
    }
    // Its result cannot be downloaded again, but the cached copy still answers.
    assert.equal(await callPage(app.current(), 'results', 'getAnalysisResult', [id, true]), null);
    assert.equal((await callPage(app.current(), 'results', 'getAnalysisResult', [id])).analysisId, id);
  });
});
