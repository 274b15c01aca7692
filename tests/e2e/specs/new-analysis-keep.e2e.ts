import assert from 'node:assert/strict';
import { existsSync, readdirSync } from 'node:fs';
import { describe, test } from 'node:test';

import { paths } from '../harness/app.ts';
import { until } from '../harness/backend.ts';
import { chooseFileInOpenDialog } from '../harness/file-dialog.ts';
import { clickOn } from '../harness/input.ts';
import { offlineRecords, offlineWrite } from '../harness/offline.ts';
import { pathOf, toastSays } from '../harness/screen.ts';
import { CLIP_720P, EDITOR, openWithGuideDone, press, useAppWithAurora, WIZARD, wizardSays } from '../harness/wizard.ts';

// A video prepared in the new-analysis wizard and kept for later instead of sent: listed on the
// analyses page, with a page of its own.

describe('the new-analysis wizard keeping a video for later', () => {
  const { app, rider } = useAppWithAurora();

  test('a prepared video kept for later is listed and opens its kept page', async () => {
    const page = app.current();
    await openWithGuideDone(page, `/app/analyses/new?horse=${rider.auroraId}`, rider.userId);
    await wizardSays(page, /Click to upload a video/);
    await chooseFileInOpenDialog(CLIP_720P, () => press(page, 'Click to upload a video', WIZARD));
    await wizardSays(page, /Selected part:/, 180_000);
    await press(page, 'Keep for later', EDITOR);
    await toastSays(page, 'Video kept on this phone. Find it in Analyses when you want to analyse it.');
    await until('the analyses page', async () => ((await pathOf(page)) === '/app/analyses' ? true : undefined));
    const kept = await until('the kept video', async () => {
      const records = await offlineRecords(page, 'kept_videos');
      return records.length === 1 ? records[0] : undefined;
    });
    assert.equal(kept.horseName, 'Aurora');
    assert.equal(existsSync(kept.localVideoPath), true);
    // The editor's own clip went once the kept copy was made.
    assert.deepEqual(readdirSync(paths.appData).filter((name) => name.startsWith('trim_')), []);
    await clickOn(page, '[data-slot="kept-videos-list"] a[data-testid="kept-item"]');
    await until('the kept page', async () => ((await pathOf(page)) === `/app/analyses/kept/${kept.id}` ? true : undefined));
    await offlineWrite(page, [{ query: "DELETE FROM offline_items WHERE collection = 'kept_videos'" }]);
  });
});
