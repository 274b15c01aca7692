import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { paths } from '../harness/app.ts';
import { chooseFileInOpenDialog } from '../harness/file-dialog.ts';
import { until } from '../harness/backend.ts';
import { splashGone } from '../harness/screen.ts';
import {
  CLIP_PASSES,
  EDITOR,
  openWithGuideDone,
  press,
  screenshot,
  useAppWithAurora,
  WIZARD,
  wizardSays,
} from '../harness/wizard.ts';

// A picked video that the web view cannot play: the new-analysis wizard re-encodes it once into a
// copy it can play and prepares that, and drops the copy when another video is chosen.

describe('the new-analysis wizard with a video the web view cannot play', () => {
  const { app, rider } = useAppWithAurora();

  test('a video this web view cannot play is re-encoded once, then prepared from the copy', async () => {
    const page = app.current();
    // Ut Video in AVI: ffmpeg decodes it, the web view's media engine has no decoder for it.
    const avi = join(paths.root, 'e2e-utvideo.avi');
    const made = spawnSync('ffmpeg', ['-v', 'error', '-y', '-i', CLIP_PASSES, '-an', '-c:v', 'utvideo', avi]);
    assert.equal(made.status, 0, String(made.stderr));
    try {
      await openWithGuideDone(page, `/app/analyses/new?horse=${rider.auroraId}`, rider.userId);
      await wizardSays(page, /Click to upload a video/);
      await splashGone(page);
      // The re-encoding overlay can be brief: a watcher in the page notes that it was shown.
      await page.execute(() => {
        const w = window as any;
        w.__e2eProcessing = false;
        setInterval(() => {
          const text = (document.querySelector('[data-slot="video-editor"]') as HTMLElement | null)?.innerText ?? '';
          if (text.includes('Processing video...')) w.__e2eProcessing = true;
        }, 10);
      });
      await chooseFileInOpenDialog(avi, () => press(page, 'Click to upload a video', WIZARD));
      const prepared = await wizardSays(page, /Selected part: \d+:\d\d\.\d – \d+:\d\d\.\d/, 180_000);
      assert.equal(await page.execute(() => (window as any).__e2eProcessing), true);
      assert.match(prepared, /320 × 180/);
      // The editor plays and checks its compatible copy, kept in the application's data folder.
      const copies = readdirSync(paths.appData).filter((name) => /^video_compat_\d+\.mp4$/.test(name));
      assert.equal(copies.length, 1);
      const streams = spawnSync('ffprobe', ['-v', 'error', '-show_entries', 'stream=codec_name,pix_fmt', '-of', 'csv=p=0', join(paths.appData, copies[0]!)]);
      assert.equal(String(streams.stdout).trim(), 'h264,yuv420p');
      await screenshot(page, 'new-analysis-reencoded');
      // The small clip is below the resolution the analysis needs. Choosing another video drops
      // the copy, and the source itself then plays without one.
      await chooseFileInOpenDialog(CLIP_PASSES, () => press(page, 'Choose another video', EDITOR));
      // The first clip's "Selected part" may still be on screen for a moment: the copy's removal
      // is waited for, then the new clip's own preparation.
      await until('the compatible copy to go', async () =>
        readdirSync(paths.appData).some((name) => name.startsWith('video_compat_')) ? undefined : true,
      );
      await wizardSays(page, /Selected part:/, 180_000);
    } finally {
      rmSync(avi, { force: true });
    }
  });
});
