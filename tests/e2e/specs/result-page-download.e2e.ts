import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { paths, screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey, typeText } from '../harness/input.ts';
import { openAnalysis, showsText, videoLoaded } from '../harness/result-page.ts';

// The analysed video saved from its result page with the body points drawn in, as a user keeps it
// (the points are on by default). The frames and their drawing are checked closely in
// video-player.e2e.ts; this file follows the button, the save dialog and the message.

describe('the result page download', () => {
  const app = useApp();

  before(async () => {
    await resetBackend();
    const seed = await backend('/__control/seed');
    await signInNatively(app.current());
    await openAnalysis(app.current(), seed.analyses.auroraHeadAndHindReach);
    await videoLoaded(app.current());
  });

  test('the download with the points on saves a playable video of the whole clip and says it is ready', async () => {
    const a = app.current();
    const folder = join(paths.root, 'result-page-downloads');
    mkdirSync(folder, { recursive: true });
    const target = join(folder, 'aurora-result.mp4');
    const duration = (await a.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement).duration)) as number;
    assert.equal(await a.execute(() => document.querySelector('[data-slot="video-points-toggle"]')?.getAttribute('aria-pressed')), 'true');
    await clickOn(a, '[data-slot="video-download-button"]');
    await until(
      'the save dialog',
      async () => {
        try {
          execFileSync('xdotool', ['search', '--name', 'Download video'], { stdio: 'ignore' });
          return true;
        } catch {
          return undefined;
        }
      },
      150_000,
    );
    await new Promise((r) => setTimeout(r, 800));
    pressKey('ctrl+a');
    typeText(target);
    pressKey('Return');
    await until('the saved file', async () => (existsSync(target) && statSync(target).size > 1000 ? true : undefined), 60_000);
    const probed = JSON.parse(
      execFileSync('ffprobe', ['-v', 'error', '-show_entries', 'format=duration:stream=codec_type', '-of', 'json', target], { encoding: 'utf8' }),
    );
    assert.deepEqual(probed.streams.map((stream: any) => stream.codec_type), ['video']);
    assert.ok(Math.abs(Number(probed.format.duration) - duration) <= 1, `${probed.format.duration} s saved for a ${duration} s video`);
    // The recorder of this machine's web view records nothing: the frames were drawn one by one
    // and encoded, which is the video asked for, so the message calls it ready.
    await showsText(a, 'Video ready');
    await screenshot(a, 'result-page-saved-with-points');
  });
});
