import assert from 'node:assert/strict';
import { copyFileSync, existsSync, mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, describe, test } from 'node:test';

import { paths, screenshot, useApp, type App } from '../harness/app.ts';
import { backend, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn } from '../harness/input.ts';
import { offlineDbReady, offlineInsert, offlineRecords, offlineWrite } from '../harness/offline.ts';
import { openPage } from '../harness/page.ts';
import { gone, pathOf, splashGone, textOf, toastSays } from '../harness/screen.ts';

// A video kept on this device for later has a page of its own: it plays the kept copy, repeats what
// the check found when it was kept, and leads on to analysing it, back to the analyses, or to
// deleting it.

const PAGE = '[data-slot="kept-video-page"]';
const FINDINGS = '[data-slot="kept-video-findings"]';
const DIALOG = '[data-testid="kept-delete-dialog"]';
const clip = join(dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'fixtures', 'clips', 'analysis-clean.mp4');
const keptDir = join(paths.appData, 'kept-videos');

const warnings = [
  { code: 'singlePass', severity: 'error' },
  { code: 'cameraShaky', severity: 'warning' },
  { code: 'horseClippedTop', severity: 'warning', params: { percent: 33 } },
];

/** Places a kept video (a playable copy and its record) as keeping one in the wizard leaves it. */
async function placeKeptVideo(app: App, id: string) {
  const { session } = await signInNatively(app);
  const horse = (await backend('/api/horses', { token: session.token }))[0] as { horseId: string; name: string };
  await offlineDbReady(app);
  mkdirSync(keptDir, { recursive: true });
  const localVideoPath = join(keptDir, `${id}.mp4`);
  copyFileSync(clip, localVideoPath);
  const record = {
    id,
    ownerUserId: session.userId,
    horseId: horse.horseId,
    horseName: horse.name,
    localVideoPath,
    fileSize: 61146,
    createdAt: Date.UTC(2026, 2, 14, 9, 30),
    warnings,
  };
  await offlineWrite(app, [offlineInsert('kept_videos', record)]);
  return record;
}

// The page's text once its findings are shown.
const pageText = (app: App, heading = 'Video kept for later') =>
  until('the kept video page', async () => {
    if (!(await textOf(app, FINDINGS))) return undefined;
    const text = await textOf(app, PAGE);
    return text?.includes(heading) ? text : undefined;
  });

describe('the kept-video page', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('opens from the analyses, plays the video, shows its findings and leads on to the wizard', async () => {
    const page = app.current();
    await resetBackend();
    await openPage(page, '/app');
    const kept = await placeKeptVideo(page, 'kv_e2e_page');

    await openPage(page, '/app/analyses');
    await until('the kept list', () => textOf(page, '[data-slot="kept-videos-list"]').then((t) => t ?? undefined));
    await splashGone(page);
    await clickOn(page, 'a[data-testid="kept-item"]');
    const text = await pageText(page);
    assert.equal(await pathOf(page), `/app/analyses/kept/${kept.id}`);
    assert.match(text, /Video kept for later/);
    assert.match(text, /Aurora · checked on March 14, 2026/);

    // The copy plays from the local-file server.
    const playing = await until('the kept video to play', async () =>
      (await page.execute(() => {
        const video = document.querySelector('video');
        if (!video) return undefined;
        video.muted = true;
        if (video.paused) void video.play().catch(() => {});
        return video.currentTime > 0.2 ? { type: video.querySelector('source')?.type, src: video.currentSrc } : undefined;
      })) ?? undefined,
    );
    assert.equal(playing.type, 'video/mp4');
    assert.match(playing.src, /^http:\/\/127\.0\.0\.1:\d+\//);

    // An error counts: the box is the heads-up one, with the error marked red.
    const findings = await textOf(page, FINDINGS);
    assert.match(findings!, /^Heads-up before you continue/);
    assert.match(findings!, /It seems there is only one clear pass\./);
    assert.match(findings!, /It seems the video is shaky/);
    assert.match(findings!, /It seems the horse is cut off at the top in 33% of frames\./);
    const marks = await page.execute(() => [...document.querySelectorAll('[data-testid="kept-finding"]')].map((line) => (line as HTMLElement).dataset.mark));
    assert.deepEqual(marks, ['error', 'warning', 'warning']);
    assert.match(text, /This video hasn't been sent yet and doesn't count as an analysis until you analyse it\./);
    await page.execute(() => document.querySelector('video')?.pause());
    await screenshot(page, 'kept-video-page');

    // "Analyze Video" hands the kept video to the new-analysis wizard.
    await clickOn(page, '[data-testid="kept-analyze"]');
    const address = await until('the wizard address', async () => {
      const at = (await page.execute(() => location.pathname + location.search)) as string;
      return at.startsWith('/app/analyses/new') ? at : undefined;
    });
    assert.equal(address, `/app/analyses/new?kept=${kept.id}`);
  });

  test('"Delete" asks first, deletes the copy and goes back to the analyses; the page then says it is gone', async () => {
    const page = app.current();
    const kept = await placeKeptVideo(page, 'kv_e2e_delete');
    await openPage(page, `/app/analyses/kept/${kept.id}`);
    await pageText(page);
    await splashGone(page);

    await clickOn(page, '[data-testid="kept-delete"]');
    const dialog = await until('the delete dialog', () => textOf(page, DIALOG).then((t) => t ?? undefined));
    assert.match(dialog, /Delete this video\?[\s\S]*The video kept on this phone will be deleted\. This can't be undone\./);
    await until('the dialog to settle', async () =>
      (await page.execute((s: string) => document.querySelector(s)?.getAnimations().length === 0, DIALOG)) ? true : undefined,
    );
    await screenshot(page, 'kept-video-delete-dialog');

    // Every state the dialog's buttons pass through is noted, the short "Deleting..." one included.
    await page.execute((selector: string) => {
      const seen: string[] = [];
      (window as any).__e2eKeptButtons = seen;
      const note = () => {
        const buttons = [...document.querySelectorAll(`${selector} button`)] as HTMLButtonElement[];
        if (buttons.length) seen.push(buttons.map((button) => `${button.innerText.trim()}:${button.disabled}`).join('|'));
      };
      new MutationObserver(note).observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    }, DIALOG);
    await clickOn(page, `${DIALOG} [data-slot="dialog-footer"] button:last-child`);
    await toastSays(page, 'Video deleted.');
    await until('the analyses page', async () => ((await pathOf(page)) === '/app/analyses' ? true : undefined));
    const seen = (await page.execute(() => (window as any).__e2eKeptButtons)) as string[];
    assert.ok(seen.includes('Cancel:true|Deleting...:true'), `the buttons went through ${JSON.stringify(seen)}`);
    assert.equal(existsSync(kept.localVideoPath), false);
    assert.deepEqual((await offlineRecords(page, 'kept_videos')).map((record) => record.id).filter((id) => id === kept.id), []);
    await gone(page, DIALOG);

    await openPage(page, `/app/analyses/kept/${kept.id}`);
    await until('the gone state', () => textOf(page, '[data-testid="kept-not-found"]').then((t) => t ?? undefined));
    assert.equal(await textOf(page, '[data-testid="kept-not-found"]'), 'This video is no longer on this phone.');
    await splashGone(page);
    await screenshot(page, 'kept-video-gone');
  });

  test('in German the page reads translated', async () => {
    const page = app.current();
    const kept = await placeKeptVideo(page, 'kv_e2e_de');
    await openPage(page, `/app/analyses/kept/${kept.id}`, { 'pelmora-language': 'de' });
    const text = await pageText(page, 'Für später aufbewahrtes Video');
    assert.match(text, /Aurora · geprüft am 14\. März 2026/);
    assert.match((await textOf(page, FINDINGS))!, /^Hinweis, bevor du fortfährst/);
    assert.match(text, /Video analysieren[\s\S]*Für später aufbewahren[\s\S]*Löschen/);
    await until('the German video', async () => ((await page.execute(() => (document.querySelector('video')?.readyState ?? 0) >= 2)) ? true : undefined));
    await splashGone(page);
    await screenshot(page, 'kept-video-page-de');
  });
});
