import assert from 'node:assert/strict';
import { existsSync, readdirSync, rmSync, truncateSync, writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { describe, test } from 'node:test';

import { paths } from '../harness/app.ts';
import { backendSettings, failNext, until } from '../harness/backend.ts';
import { chooseFileInOpenDialog } from '../harness/file-dialog.ts';
import { pathOf, splashGone, toastSays } from '../harness/screen.ts';
import {
  CLIP_720P,
  EDITOR,
  openWithGuideDone,
  press,
  screenshot,
  useAppWithAurora,
  WIZARD,
  wizardSays,
} from '../harness/wizard.ts';

// A video picked in the system's open dialog in the new-analysis wizard: prepared automatically,
// then sent and analysed; refused before it is read when it is too large.

describe('the new-analysis wizard with a picked video', () => {
  const { app, rider } = useAppWithAurora();

  test('a video picked in the open dialog is prepared, sent and analysed', async () => {
    const page = app.current();
    await openWithGuideDone(page, `/app/analyses/new?horse=${rider.auroraId}`, rider.userId);
    await wizardSays(page, /Click to upload a video/);
    await splashGone(page);
    // The preparation bar may show its last value for less than a frame before the result replaces
    // it, so a watcher of every change of the page keeps the highest value it showed.
    await page.execute(() => {
      const w = window as any;
      w.__e2eBar = -1;
      const read = () => {
        const text = (document.querySelector('[data-slot="video-editor"]') as HTMLElement | null)?.innerText ?? '';
        const shown = /Preparing your video…\s*(\d+)%/.exec(text);
        if (shown) w.__e2eBar = Math.max(w.__e2eBar, Number(shown[1]));
      };
      new MutationObserver(read).observe(document.body, { subtree: true, childList: true, characterData: true });
    });
    await chooseFileInOpenDialog(CLIP_720P, () => press(page, 'Click to upload a video', WIZARD));
    await wizardSays(page, /Preparing your video…/);
    await screenshot(page, 'new-analysis-preparing');
    const prepared = await wizardSays(page, /Selected part: \d+:\d\d\.\d – \d+:\d\d\.\d/, 180_000);
    // The probes count in the progress, so the bar moves on past 60 %, where it once stood for most
    // of the check; the bar eases toward its target one animation frame at a time, and on a busy
    // machine those frames come slowly, so how far past it gets shown varies.
    const bar = (await page.execute(() => (window as any).__e2eBar)) as number;
    assert.ok(bar > 60, `the bar stopped at ${bar} %`);
    assert.match(prepared, /Pre-analysis of the video/);
    assert.match(prepared, /Analyze Video[\s\S]*Keep for later[\s\S]*Delete/);
    assert.match(prepared, /1280 × 720/);
    await screenshot(page, 'new-analysis-prepared');

    await backendSettings({ chunkSizeBytes: 64 * 1024 });
    // As with the kept video of new-analysis-send: the completion waits a little, so that the
    // sending step can be read.
    await failNext({ method: 'POST', path: '/api/analyses/upload-sessions/*/complete', delayMs: 3000 });
    await press(page, 'Analyze Video', EDITOR);
    await wizardSays(page, /Sending the video… \d+%/);
    await screenshot(page, 'new-analysis-sending');
    await toastSays(page, 'Analysis Completed!');
    await until('the analysis page', async () =>
      /^\/app\/analyses\/(?!new|kept)[^/]+$/.test(await pathOf(page)) ? true : undefined,
    );
    // Once the page is left, neither the editor's clip nor the wizard's prepared copy stays behind.
    const leftovers = () => [
      ...readdirSync(paths.appData).filter((name) => name.startsWith('trim_') || name.startsWith('video_compat_')),
      ...(existsSync(join(paths.appData, 'temp_videos')) ? readdirSync(join(paths.appData, 'temp_videos')) : []),
    ];
    await until('the prepared files to go', async () => (leftovers().length === 0 ? true : undefined));
    await backendSettings({ chunkSizeBytes: 1024 * 1024 });
  });

  test('a video over 500 MB is refused before it is read', async () => {
    const page = app.current();
    const big = join(paths.appData, '..', 'e2e-too-large.mp4');
    writeFileSync(big, '');
    truncateSync(big, 600 * 1024 * 1024);
    try {
      await openWithGuideDone(page, `/app/analyses/new?horse=${rider.auroraId}`, rider.userId);
      await wizardSays(page, /Click to upload a video/);
      await chooseFileInOpenDialog(resolve(big), () => press(page, 'Click to upload a video', WIZARD));
      await toastSays(
        page,
        'Video file is too large (max 500MB). Please record shorter clips or compress the video before uploading.',
      );
      await wizardSays(page, /Choose another video/);
      await screenshot(page, 'new-analysis-too-large');
    } finally {
      rmSync(big, { force: true });
    }
  });
});
