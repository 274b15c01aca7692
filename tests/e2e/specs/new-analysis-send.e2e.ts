import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { describe, test } from 'node:test';

import { backendSettings, failNext, removeRule, until } from '../harness/backend.ts';
import { offlineRecords, offlineWrite } from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';
import { pathOf, splashGone, toastSays } from '../harness/screen.ts';
import { keptVideo, press, screenshot, setSettings, useAppWithAurora, WIZARD, wizardSays } from '../harness/wizard.ts';

// A kept video sent through the new-analysis wizard: the upload at step 3 and the completed
// analysis, an analysis that fails on its video, one that timed out and is retried, uploads that
// the backend refuses and leave the video waiting, and the wizard in German.

describe('the new-analysis wizard sending a kept video', () => {
  const { app, rider } = useAppWithAurora();

  test('a kept video is sent: the upload shows at step 3, the analysis completes and its page opens', async () => {
    const page = app.current();
    await backendSettings({ chunkSizeBytes: 64 * 1024 });
    // The small video is sent within a few polls on a quiet machine: the upload's completion
    // waits a little, so that the sending step stays on screen long enough to be read.
    await failNext({ method: 'POST', path: '/api/analyses/upload-sessions/*/complete', delayMs: 3000 });
    const kept = await keptVideo(page, 'kv_e2e_send', rider.userId, rider.auroraId);
    await openPage(page, `/app/analyses/new?kept=${kept.id}`);
    const sending = await wizardSays(page, /Sending the video… \d+%/);
    assert.match(sending, /Analysis in Progress/);
    assert.match(sending, /Please keep the app open while we upload your video\. This only takes a moment\./);
    await splashGone(page);
    await screenshot(page, 'new-analysis-uploading');
    await toastSays(page, 'Analysis Completed!');
    const address = await until('the analysis page', async () => {
      const path = await pathOf(page);
      return /^\/app\/analyses\/(?!new|kept)[^/]+$/.test(path) ? path : undefined;
    });
    assert.match(address, /^\/app\/analyses\/[^/]+$/);
    // Once sent, the kept copy is no longer kept.
    await until('the kept copy to go', async () => (existsSync(kept.localVideoPath) ? undefined : true));
    assert.deepEqual((await offlineRecords(page, 'kept_videos')).map((video) => video.id), []);
    await backendSettings({ chunkSizeBytes: 1024 * 1024 });
  });

  test('an analysis failing on its video shows "Analysis Failed" with the reason', async () => {
    const page = app.current();
    await setSettings({ nextAnalysisFailure: 'E_PASS_SINGLE: only one pass was found in the video' });
    const kept = await keptVideo(page, 'kv_e2e_fault', rider.userId, rider.auroraId);
    await openPage(page, `/app/analyses/new?kept=${kept.id}`);
    const failed = await wizardSays(page, /Analysis Failed/, 90_000);
    assert.match(failed, /The analysis stopped because the video did not meet one or more requirements\./);
    assert.match(failed, /Only one pass was detected\./);
    assert.doesNotMatch(failed, /Retry with the same video/);
    await screenshot(page, 'new-analysis-failed-video');
  });

  test('an analysis that timed out is retried with the same video and completes', async () => {
    const page = app.current();
    await setSettings({ nextAnalysisFailure: 'Processing timed out after 900 s' });
    const kept = await keptVideo(page, 'kv_e2e_timeout', rider.userId, rider.auroraId);
    await openPage(page, `/app/analyses/new?kept=${kept.id}`);
    await wizardSays(page, /Retry with the same video/, 90_000);
    await screenshot(page, 'new-analysis-failed-timeout');
    await press(page, 'Retry with the same video', WIZARD);
    await toastSays(page, 'Analysis Completed!');
    await until('the analysis page', async () =>
      /^\/app\/analyses\/(?!new|kept)[^/]+$/.test(await pathOf(page)) ? true : undefined,
    );
  });

  test('refused uploads leave the video waiting to be sent', async () => {
    const page = app.current();
    const { id: refuse } = await failNext({ path: '/api/analyses/upload-sessions', status: 503, times: 1000 });
    try {
      const kept = await keptVideo(page, 'kv_e2e_queued', rider.userId, rider.auroraId);
      await openPage(page, `/app/analyses/new?kept=${kept.id}`);
      const queued = await wizardSays(page, /Waiting to send/, 90_000);
      assert.match(queued, /Not sent yet/);
      assert.match(queued, /Video saved, waiting for a better connection/);
      assert.match(queued, /Try sending now/);
      assert.match(queued, /Go to analyses/);
      await screenshot(page, 'new-analysis-queued');
    } finally {
      await removeRule(refuse).catch(() => {});
    }
  });

  test('in German the wizard reads translated', async () => {
    const page = app.current();
    // The upload left waiting by the test before would make the wizard refuse a new analysis.
    await offlineWrite(page, [{ query: "DELETE FROM offline_items WHERE collection = 'video_uploads'" }]);
    const { id: refuse } = await failNext({ path: '/api/analyses/upload-sessions', status: 503, times: 1000 });
    try {
      await openPage(page, '/app/analyses/new', { 'pelmora-language': 'de' });
      const choose = await wizardSays(page, /Wähle ein Pferd für die Analyse/);
      assert.match(choose, /Pferd wählen[\s\S]*Video hinzufügen[\s\S]*Voranalyse[\s\S]*Analyse/);
      await splashGone(page);
      await screenshot(page, 'new-analysis-choose-horse-de');
      const kept = await keptVideo(page, 'kv_e2e_queued_de', rider.userId, rider.auroraId);
      await openPage(page, `/app/analyses/new?kept=${kept.id}`);
      const queued = await wizardSays(page, /Wartet auf das Senden/, 90_000);
      assert.match(queued, /Video gespeichert, wartet auf eine bessere Verbindung/);
      await splashGone(page);
      await screenshot(page, 'new-analysis-queued-de');
    } finally {
      await removeRule(refuse).catch(() => {});
    }
  });
});
