import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, fillIn } from '../harness/input.ts';
import { openAnalysis, pathname, shown, showsText, text, videoLoaded } from '../harness/result-page.ts';

// The result page of an analysis in the real window against the stand-in's seeded analyses: the
// player with the body points, the information table, the failure panel and its retry, the
// warning, sharing by link, the note, and what a horse shared with the user leaves out.

// The pose layer's pixels, as a short fingerprint, once the video has settled on `time`.
async function seekAndFingerprint(app: App, time: number): Promise<string> {
  return app.executeAsync((time: number, done: (value: string) => void) => {
    const video = document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement;
    const canvas = document.querySelector('canvas[data-slot="pose-overlay"]') as HTMLCanvasElement;
    video.addEventListener(
      'seeked',
      () =>
        setTimeout(() => {
          const data = canvas.getContext('2d')!.getImageData(0, 0, canvas.width, canvas.height).data;
          let sum = 0;
          let painted = 0;
          for (let i = 0; i < data.length; i += 4) {
            if (data[i + 3]! > 0) {
              painted++;
              sum = (sum * 31 + i + data[i]! + data[i + 1]! * 7 + data[i + 2]! * 13) % 1_000_000_007;
            }
          }
          done(`${painted}:${sum}`);
        }, 400),
      { once: true },
    );
    video.currentTime = time;
  }, time) as Promise<string>;
}

describe('analysis result page', () => {
  const app = useApp();
  let seed: any;
  let token = '';

  before(async () => {
    await resetBackend();
    seed = await backend('/__control/seed');
    token = (await signInNatively(app.current())).session.token;
  });

  test('the finished analysis plays with its body points over a paused video, seek by seek', async () => {
    const a = app.current();
    await openAnalysis(a, seed.analyses.auroraHeadAndHindReach);
    await shown(a, '[data-testid="analysis-info-table"]');
    await shown(a, 'canvas[data-slot="pose-overlay"]', 60_000);
    assert.match((await text(a, '[data-testid="result-title"]')) ?? '', /^Analysis of Aurora on /);
    assert.equal(await text(a, 'h2'), 'Analysis Information');
    await videoLoaded(a);
    assert.match(String(await a.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement).src)), /^blob:/);
    await a.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement).pause());
    const prints: string[] = [];
    for (const [index, time] of [0.5, 1.5, 2.5].entries()) {
      prints.push(await seekAndFingerprint(a, time));
      await screenshot(a, `result-page-points-seek-${index + 1}`);
    }
    for (const print of prints) assert.notEqual(print.split(':')[0], '0', 'points are drawn');
    assert.equal(new Set(prints).size, prints.length, 'the points move with the video');
    assert.equal(await a.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement).paused), true);
  });

  test('the speed button cycles through the speeds', async () => {
    const a = app.current();
    const rates: number[] = [];
    for (let i = 0; i < 5; i++) {
      await a.execute(() => (document.querySelector('[data-slot="video-speed-button"]') as HTMLButtonElement).click());
      rates.push((await a.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement).playbackRate)) as number);
    }
    assert.deepEqual(rates, [1.5, 2, 0.25, 0.5, 1]);
  });

  test('a note edit is saved', async () => {
    const a = app.current();
    await a.execute(() => (document.querySelector('[data-testid="note-edit"]') as HTMLButtonElement).click());
    await shown(a, '[data-testid="note-input"]');
    await fillIn(a, '[data-testid="note-input"]', 'Slightly short on the left hind after the hack.');
    await a.execute(() => (document.querySelector('[data-testid="note-save"]') as HTMLButtonElement).click());
    await shown(a, '[data-testid="note-text"]');
    assert.equal(await text(a, '[data-testid="note-text"]'), 'Slightly short on the left hind after the hack.');
    const stored = await backend(`/api/analyses/${seed.analyses.auroraHeadAndHindReach}`, { token });
    assert.equal(stored.note, 'Slightly short on the left hind after the hack.');
  });

  test("the whole horse row of the information table leads to the horse's page", async () => {
    const a = app.current();
    // The label cell holds no link of its own: a press on it lands on the row's link.
    const target = await a.execute(() => {
      const label = document.querySelector('[data-testid="info-horse-row"] td') as HTMLElement;
      // The tabs below the table make the page long: the row may have scrolled out of sight.
      label.scrollIntoView({ block: 'center' });
      const box = label.getBoundingClientRect();
      const hit = document.elementFromPoint(box.left + 4, box.top + box.height / 2);
      return { label: label.textContent?.trim(), link: hit?.closest('a')?.getAttribute('href') ?? null };
    });
    assert.deepEqual(target, { label: 'Name', link: `/app/horses/${seed.horses.aurora}` });
    await clickOn(a, '[data-testid="info-horse-row"] td');
    await until('the horse page', async () => ((await pathname(a)) === `/app/horses/${seed.horses.aurora}` ? true : undefined));
  });

  test('a video that was too dark shows the failure, the tips and no retry', async () => {
    const a = app.current();
    await openAnalysis(a, seed.analyses.auroraTooDark);
    await showsText(a, 'This video could not be analyzed');
    await shown(a, '[data-testid="failure-tips"]');
    assert.equal(await a.execute(() => !!document.querySelector('[data-testid="failure-retry"]')), false);
  });

  test('a timed-out analysis is retried with the same video and the page moves on', async () => {
    const a = app.current();
    const id = seed.analyses.briskoTimedOut;
    await openAnalysis(a, id);
    await showsText(a, 'The analysis took longer than expected.');
    await screenshot(a, 'result-page-service-failure');
    await a.execute(() => (document.querySelector('[data-testid="failure-retry"]') as HTMLButtonElement).click());
    await until('the new analysis page', async () => ((await pathname(a)) === '/app/analyses/new' ? true : undefined));
    const retries = await receivedRequests(`/api/analyses/${id}/retry`);
    assert.equal(retries.length, 1);
    assert.equal(retries[0].status, 200);
  });

  test('an analysis with few steps shows the warning', async () => {
    const a = app.current();
    await openAnalysis(a, seed.analyses.auroraFewSteps);
    await shown(a, '[data-testid="analysis-warning"]');
    assert.match((await text(a, '[data-testid="analysis-warning"]')) ?? '', /^Analysis Warning/);
  });

  test('the owner shares by link, sees who opened it and revokes it', async () => {
    const a = app.current();
    await openAnalysis(a, seed.analyses.auroraPelvis);
    await a.execute(() => (document.querySelector('[data-testid="share-analysis"]') as HTMLButtonElement).click());
    await shown(a, '[data-testid="share-dialog"]');
    await showsText(a, 'Lena');
    // The dialog grows in: a person presses once it stands still.
    await new Promise((r) => setTimeout(r, 600));
    await clickOn(a, '[data-testid="share-create"]');
    await shown(a, '[data-testid="share-link-url"]');
    // The main button copies the invitation with the link it has just made.
    await showsText(a, 'Link copied');
    const url = (await a.execute(() => (document.querySelector('[data-testid="share-link-url"]') as HTMLInputElement).value)) as string;
    assert.match(url, /\/shared-analysis#token=[0-9a-f]{64}$/);
    await screenshot(a, 'result-page-share-dialog');
    const before = (await a.execute(() => document.querySelectorAll('[data-testid="share-links"] li').length)) as number;
    await a.execute(() => (document.querySelector('[data-testid="share-links"] li button') as HTMLButtonElement).click());
    await showsText(a, 'Link revoked');
    await until('one link fewer', async () =>
      (await a.execute(() => document.querySelectorAll('[data-testid="share-links"] li').length)) === before - 1 ? true : undefined,
    );
  });

  test("a horse shared with the user shows no share button and sends no view record", async () => {
    const a = app.current();
    const id = seed.analyses.cometaNoLegAngles;
    await openAnalysis(a, id);
    await shown(a, '[data-testid="analysis-info-table"]');
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal(await a.execute(() => !!document.querySelector('[data-testid="share-analysis"]')), false);
    assert.deepEqual(await receivedRequests(`/api/analyses/${id}/viewed`), []);
  });

  test('in German the labels are German', async () => {
    const a = app.current();
    await a.execute(() => localStorage.setItem('pelmora-language', 'de'));
    await openAnalysis(a, seed.analyses.auroraHeadAndHindReach);
    await shown(a, '[data-testid="analysis-info-table"]');
    await showsText(a, 'Analyseinformationen');
    assert.match((await text(a, '[data-testid="result-title"]')) ?? '', /^Analyse von Aurora am /);
    await showsText(a, 'Bildrate');
    await a.execute(() => localStorage.setItem('pelmora-language', 'en'));
  });
});
