import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import { leadPlatform, readLeadSettings } from '../../../web/src/lib/pose/lead.ts';

// The pose overlay chooses its timing path from what the web view offers: presented-frame reports
// where they exist, and a platform lead decided from the user agent. These facts pin down which
// path the desktop application really runs, so that the paths the unit tests drive are the ones
// in use.
describe('pose overlay timing in the web view', () => {
  const app = useApp();

  test('the web view reports presented video frames and takes the other-WebKit lead', async () => {
    const page = await app.current().execute(() => ({
      userAgent: navigator.userAgent,
      maxTouchPoints: navigator.maxTouchPoints,
      reportsFrames: typeof HTMLVideoElement.prototype.requestVideoFrameCallback === 'function',
      cancelsFrames: typeof HTMLVideoElement.prototype.cancelVideoFrameCallback === 'function',
    }));
    assert.equal(leadPlatform(page.userAgent, page.maxTouchPoints), 'other-webkit');
    assert.deepEqual(readLeadSettings(page.userAgent, page.maxTouchPoints, null), {
      platform: 'other-webkit',
      webkitFamily: true,
      overrideMs: null,
    });
    assert.deepEqual({ reportsFrames: page.reportsFrames, cancelsFrames: page.cancelsFrames }, { reportsFrames: true, cancelsFrames: true });
  });

  test('a playing video reports its presented frames with their media time', async () => {
    const clip = readFileSync(join(import.meta.dirname, '..', '..', '..', 'fixtures', 'clips', 'two-pass.mp4')).toString('base64');
    const reports = (await app.current().executeAsync((clip: string, done: (r: unknown) => void) => {
      const bytes = Uint8Array.from(atob(clip), (c) => c.charCodeAt(0));
      const video = document.createElement('video');
      video.muted = true;
      video.playsInline = true;
      video.src = URL.createObjectURL(new Blob([bytes], { type: 'video/mp4' }));
      document.body.append(video);
      const seen: { mediaTime: number; hasExpectedDisplayTime: boolean }[] = [];
      let timer = 0;
      const finish = (error: string | null = null) => {
        if (!video.isConnected) return;
        clearTimeout(timer);
        video.pause();
        video.remove();
        done({ seen, error });
      };
      const onFrame = (_now: number, frame: VideoFrameCallbackMetadata) => {
        seen.push({ mediaTime: frame.mediaTime, hasExpectedDisplayTime: typeof frame.expectedDisplayTime === 'number' });
        if (seen.length < 5) video.requestVideoFrameCallback(onFrame);
        else finish();
      };
      video.requestVideoFrameCallback(onFrame);
      video.play().catch((error: unknown) => finish(String(error)));
      timer = setTimeout(() => finish('no frames within 10 s'), 10000);
    }, clip)) as { seen: { mediaTime: number; hasExpectedDisplayTime: boolean }[]; error: string | null };
    assert.equal(reports.error, null);
    assert.equal(reports.seen.length, 5);
    // WebKit gives an expected display time too; the overlay does not take it as latency there.
    assert.ok(reports.seen.every((frame) => frame.hasExpectedDisplayTime));
    const times = reports.seen.map((frame) => frame.mediaTime);
    assert.deepEqual([...times].sort((a, b) => a - b), times);
  });
});
