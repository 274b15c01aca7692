import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, rmSync, statSync, truncateSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, describe, test } from 'node:test';

import { paths, screenshot as saveScreenshot, useApp, type App } from '../harness/app.ts';
import { backend, backendSettings, failNext, removeRule, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { chooseFileInOpenDialog } from '../harness/file-dialog.ts';
import { clickOn } from '../harness/input.ts';
import { offlineInsert, offlineRecords, offlineWrite } from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';
import { pathOf, splashGone, textOf, toastSays } from '../harness/screen.ts';

// The new-analysis wizard from a horse to a finished analysis: the forced recording guide and
// quiz, a video picked in the system's open dialog, the automatic preparation, the upload and the
// analysis, and the failed, retried, queued and kept cases.

const here = dirname(fileURLToPath(import.meta.url));
const CLIP_720P = resolve(here, '../../../fixtures/precheck/clips/two-pass-720p.mp4');
const CLIP_PASSES = resolve(here, '../../../fixtures/precheck/clips/left-right.mp4');
const WIZARD = '[data-slot="new-analysis"]';
const GUIDE = '[data-slot="recording-guide"]';
const keptDir = join(paths.appData, 'kept-videos');


const wizardSays = (app: App, pattern: RegExp, limitMs = 60_000) =>
  until(`the wizard to show ${pattern}`, async () => {
    const text = await textOf(app, WIZARD);
    return text && pattern.test(text) ? text : undefined;
  }, limitMs);
// Clicks the first button inside `scope` whose text is `label` (the page's own click handler runs).
async function press(app: App, label: string, scope = 'body') {
  await until(`the button "${label}"`, async () =>
    (await app.execute(
      (s: string, l: string) => {
        const button = [...document.querySelectorAll(`${s} button, ${s} a`)].find(
          (b) =>
            ((b as HTMLElement).innerText.trim() === l || b.getAttribute('aria-label') === l) &&
            !(b as HTMLButtonElement).disabled,
        ) as HTMLElement | undefined;
        button?.click();
        return Boolean(button);
      },
      scope,
      label,
    ))
      ? true
      : undefined,
  );
}

// The window is captured as last painted: a moment lets the change just seen reach the screen.
async function screenshot(app: App, name: string) {
  await new Promise((resolve) => setTimeout(resolve, 500));
  await saveScreenshot(app, name);
}

const setSettings = (settings: Record<string, unknown>) => backend('/__control/settings', { body: settings });

// A video kept for later by the demo user, as the application stores it: a copy of the 720p clip
// under "kept-videos" and its record in the offline database.
async function keptVideo(app: App, id: string, userId: string, horseId: string) {
  mkdirSync(keptDir, { recursive: true });
  const localVideoPath = join(keptDir, `${id}.mp4`);
  copyFileSync(CLIP_720P, localVideoPath);
  const record = {
    id,
    ownerUserId: userId,
    horseId,
    horseName: 'Aurora',
    localVideoPath,
    fileSize: statSync(localVideoPath).size,
    createdAt: Date.now(),
    fps: 25,
    width: 1280,
    height: 720,
    duration: 14,
    warnings: [],
  };
  await offlineWrite(app, [offlineInsert('kept_videos', record)]);
  return record;
}

describe('the new-analysis wizard', () => {
  const app = useApp();
  let userId = '';
  let auroraId = '';
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('a horse chosen, the forced guide and quiz, then the video step', async () => {
    const page = app.current();
    await resetBackend();
    const { session } = await signInNatively(page);
    userId = session.userId;
    const horses = (await backend('/api/horses', { token: session.token })) as { horseId: string; name: string }[];
    auroraId = horses.find((horse) => horse.name === 'Aurora')!.horseId;

    await openPage(page, '/app/analyses/new');
    await wizardSays(page, /Select a horse to analyze/);
    const row = `${WIZARD} tr[data-horse-id="${auroraId}"]`;
    await until('Aurora in the table', async () => ((await textOf(page, row))?.includes('Aurora') ? true : undefined));
    await splashGone(page);
    await screenshot(page, 'new-analysis-choose-horse');
    await page.execute((s: string) => (document.querySelector(`${s} button[aria-label="Select"]`) as HTMLElement).click(), row);

    // The first visit of the video step brings the tips, which cannot be closed, then the quiz.
    const guide = await until('the forced guide', () => textOf(page, GUIDE).then((t) => t ?? undefined));
    assert.match(guide, /Tip 1 of 10/);
    assert.equal(await page.execute((s: string) => document.querySelector(`${s} [data-slot="dialog-close"]`) === null, GUIDE), true);
    for (let tip = 2; tip <= 10; tip += 1) {
      await press(page, 'Next', GUIDE);
      await until(`tip ${tip}`, async () => ((await textOf(page, GUIDE))?.includes(`Tip ${tip} of 10`) ? true : undefined));
    }
    await press(page, 'Quick quiz', GUIDE);
    await press(page, 'Start quiz', GUIDE);
    for (let question = 1; question <= 7; question += 1) {
      await until(`question ${question}`, async () =>
        (await textOf(page, GUIDE))?.includes(`Question ${question} of 7`) ? true : undefined,
      );
      await page.execute((s: string) => (document.querySelector(`${s} [data-slot="quiz-option"]`) as HTMLElement).click(), GUIDE);
      await press(page, question < 7 ? 'Next question' : 'Continue to video', GUIDE);
    }
    await until('the guide to close', async () => ((await textOf(page, GUIDE)) === null ? true : undefined));

    const step = await wizardSays(page, /Add a video of Aurora/);
    assert.match(step, /Record or upload a video/);
    assert.match(step, /Click to upload a video/);
    assert.match(step, /Video Tips/);
    await screenshot(page, 'new-analysis-add-video');
  });

  test('a video picked in the open dialog is prepared, sent and analysed', async () => {
    const page = app.current();
    await openPage(page, `/app/analyses/new?horse=${auroraId}`);
    await wizardSays(page, /Click to upload a video/);
    await splashGone(page);
    // The preparation bar moves within an animation frame; a watcher in the page keeps its highest value.
    await page.execute(() => {
      const w = window as any;
      w.__e2eBar = -1;
      setInterval(() => {
        const text = (document.querySelector('[data-slot="video-editor"]') as HTMLElement | null)?.innerText ?? '';
        const shown = /Preparing your video…\s*(\d+)%/.exec(text);
        if (shown) w.__e2eBar = Math.max(w.__e2eBar, Number(shown[1]));
      }, 10);
    });
    await chooseFileInOpenDialog(CLIP_720P, () => press(page, 'Click to upload a video', WIZARD));
    await wizardSays(page, /Preparing your video…/);
    await screenshot(page, 'new-analysis-preparing');
    const prepared = await wizardSays(page, /Selected part: \d+:\d\d\.\d – \d+:\d\d\.\d/, 180_000);
    assert.equal(await page.execute(() => (window as any).__e2eBar), 100);
    assert.match(prepared, /Pre-analysis of the video/);
    assert.match(prepared, /Analyze Video[\s\S]*Keep for later[\s\S]*Delete/);
    assert.match(prepared, /1280 × 720/);
    await screenshot(page, 'new-analysis-prepared');

    await backendSettings({ chunkSizeBytes: 64 * 1024 });
    // As with the kept video below: the completion waits a little, so that the sending step can be read.
    await failNext({ method: 'POST', path: '/api/analyses/upload-sessions/*/complete', delayMs: 3000 });
    await press(page, 'Analyze Video', '[data-slot="video-editor"]');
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

  test('a prepared video kept for later is listed and opens its kept page', async () => {
    const page = app.current();
    await openPage(page, `/app/analyses/new?horse=${auroraId}`);
    await wizardSays(page, /Click to upload a video/);
    await chooseFileInOpenDialog(CLIP_720P, () => press(page, 'Click to upload a video', WIZARD));
    await wizardSays(page, /Selected part:/, 180_000);
    await press(page, 'Keep for later', '[data-slot="video-editor"]');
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

  test('a video this web view cannot play is re-encoded once, then prepared from the copy', async () => {
    const page = app.current();
    // Ut Video in AVI: ffmpeg decodes it, the web view's media engine has no decoder for it.
    const avi = join(paths.root, 'e2e-utvideo.avi');
    const made = spawnSync('ffmpeg', ['-v', 'error', '-y', '-i', CLIP_PASSES, '-an', '-c:v', 'utvideo', avi]);
    assert.equal(made.status, 0, String(made.stderr));
    try {
      await openPage(page, `/app/analyses/new?horse=${auroraId}`);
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
      await chooseFileInOpenDialog(CLIP_PASSES, () => press(page, 'Choose another video', '[data-slot="video-editor"]'));
      await wizardSays(page, /Selected part:/, 180_000);
      assert.deepEqual(readdirSync(paths.appData).filter((name) => name.startsWith('video_compat_')), []);
    } finally {
      rmSync(avi, { force: true });
    }
  });

  test('a video over 500 MB is refused before it is read', async () => {
    const page = app.current();
    const big = join(paths.appData, '..', 'e2e-too-large.mp4');
    writeFileSync(big, '');
    truncateSync(big, 600 * 1024 * 1024);
    try {
      await openPage(page, `/app/analyses/new?horse=${auroraId}`);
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

  test('an old address with the horse in the path lands on the video step of that horse', async () => {
    const page = app.current();
    await openPage(page, `/app/analyses/new/${auroraId}`);
    await wizardSays(page, /Add a video of Aurora/);
    assert.equal(await page.execute(() => location.pathname + location.search), `/app/analyses/new?horse=${auroraId}`);
  });

  test('a kept video is sent: the upload shows at step 3, the analysis completes and its page opens', async () => {
    const page = app.current();
    await backendSettings({ chunkSizeBytes: 64 * 1024 });
    // The small video is sent within a few polls on a quiet machine: the upload's completion
    // waits a little, so that the sending step stays on screen long enough to be read.
    await failNext({ method: 'POST', path: '/api/analyses/upload-sessions/*/complete', delayMs: 3000 });
    const kept = await keptVideo(page, 'kv_e2e_send', userId, auroraId);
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
    const kept = await keptVideo(page, 'kv_e2e_fault', userId, auroraId);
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
    const kept = await keptVideo(page, 'kv_e2e_timeout', userId, auroraId);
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
      const kept = await keptVideo(page, 'kv_e2e_queued', userId, auroraId);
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
      const kept = await keptVideo(page, 'kv_e2e_queued_de', userId, auroraId);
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
