import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';

// The analysis funnel in the real window: an attempt left behind by the last run reaches the
// stand-in when the signed-in area starts; and the recording guide's embedded example video plays
// in this web view from an object URL of its fetched bytes.

const FLOW_KEY = 'pelmora-analysis-flow';
const OUTBOX_KEY = 'pelmora-analysis-flow-outbox';

// Reloads the interface at `path` after writing `stored` into local storage; answers once the new
// page has loaded.
async function reloadWith(app: App, path: string, stored: Record<string, string>) {
  await app.execute(
    (path: string, stored: Record<string, string>) => {
      for (const [key, value] of Object.entries(stored)) localStorage.setItem(key, value);
      (window as any).__e2eOldPage = true;
      location.assign(path);
    },
    path,
    stored,
  );
  await app.waitUntil(
    async () => app.execute(() => !(window as any).__e2eOldPage && document.readyState === 'complete'),
    { timeout: 30000, timeoutMsg: `${path} did not load` },
  );
}

const storedKeys = (app: App) =>
  app.execute((keys: string[]) => keys.map((key) => localStorage.getItem(key)), [FLOW_KEY, OUTBOX_KEY]) as Promise<
    (string | null)[]
  >;

describe('analysis funnel', () => {
  const app = useApp();

  test('a flow left in local storage reaches the stand-in as flow summaries ending "app_closed" when /app mounts', async () => {
    await resetBackend();
    await signInNatively(app.current());
    const startedAt = Date.now() - 10 * 60_000;
    const steps = [
      { step: 'upload_selected', t: 1200, d: { fileType: 'mov' } },
      { step: 'app_backgrounded', t: 5000, n: 2 },
    ];
    const flow = { startedAt, updatedAt: startedAt + 5000, source: 'upload', horseId: null, steps, earlier: ['upload: nothing after 0s'] };
    await reloadWith(app.current(), '/', { [FLOW_KEY]: JSON.stringify(flow) });
    await until('the signed-in area', async () =>
      (await app.current().execute(() => location.pathname === '/app' && document.querySelector('[data-slot="app-topbar"]') !== null))
        ? true
        : undefined,
    );

    const [request, ...more] = await until('the flow summaries', async () => {
      const found = await receivedRequests('/api/telemetry/analysis-funnel');
      return found.length > 0 ? found : undefined;
    });
    assert.equal(more.length, 0);
    assert.equal(request.method, 'POST');
    assert.equal(request.status, 202);
    assert.match(request.headers.authorization, /^Bearer /);
    const { platform, appVersion, osVersion, ...rest } = request.body;
    assert.equal(platform, 'desktop-linux');
    assert.equal(typeof appVersion, 'string');
    assert.equal(typeof osVersion, 'string');
    assert.deepEqual(Object.keys(request.body), ['event', 'platform', 'appVersion', 'osVersion', 'flows']);
    assert.deepEqual(rest, {
      event: 'flow_summaries',
      flows: [
        {
          source: 'upload',
          horseId: null,
          startedAt: new Date(startedAt).toISOString(),
          end: 'app_closed',
          earlier: ['upload: nothing after 0s'],
          steps,
        },
      ],
    });
    // Sent flows leave the device's storage.
    await until('the outbox to empty', async () =>
      (await storedKeys(app.current())).every((value) => value === null) ? true : undefined,
    );
    await screenshot(app.current(), 'analysis-funnel-app');
  });

  test("the recording guide's example video plays from an object URL of its fetched bytes", async () => {
    const played = await app.current().executeAsync((done: (result: unknown) => void) => {
      (async () => {
        const response = await fetch('/videos/video-tip.mp4');
        const blob = new Blob([await response.arrayBuffer()], { type: 'video/mp4' });
        const video = document.createElement('video');
        video.muted = true;
        video.playsInline = true;
        video.style.cssText = 'position:fixed;right:16px;bottom:16px;width:320px;z-index:1000';
        document.body.append(video);
        await new Promise<void>((resolve, reject) => {
          video.onloadeddata = () => resolve();
          video.onerror = () => reject(new Error(video.error?.message || 'media error'));
          video.src = URL.createObjectURL(blob);
        });
        await video.play();
        await new Promise((resolve) => setTimeout(resolve, 1500));
        return { status: response.status, width: video.videoWidth, height: video.videoHeight, duration: video.duration, time: video.currentTime };
      })().then(done, (error: Error) => done({ error: error.message }));
    });
    const result = played as { status: number; width: number; height: number; duration: number; time: number; error?: string };
    assert.equal(result.error, undefined);
    assert.deepEqual([result.status, result.width, result.height, Math.round(result.duration)], [200, 320, 180, 8]);
    assert.ok(result.time > 0.5, `played to ${result.time}s`);
    await screenshot(app.current(), 'analysis-funnel-guide-video');
  });
});
