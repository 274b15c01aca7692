import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';

// The result tabs of a finished analysis in the real window: each tab opens with its findings
// card, the overview diagrams colour the legs, "Advanced view" opens, and a chart card goes
// fullscreen and comes back on Escape.

const bodyText = (app: App) => app.execute(() => document.body.innerText) as Promise<string>;
const count = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelectorAll(s).length, selector) as Promise<number>;

async function shown(app: App, selector: string, limitMs = 30_000) {
  await until(selector, async () => ((await count(app, selector)) > 0 ? true : undefined), limitMs);
}

async function openTab(app: App, tab: string) {
  const trigger = `[data-testid="result-tab-${tab}"]`;
  await clickOn(app, trigger);
  // Scrolling the tab bar into view floats the player out, which can move the bar under the
  // pointer as the click goes out; a tab that did not take the click is clicked again.
  await new Promise((r) => setTimeout(r, 1500));
  if ((await app.execute((s: string) => document.querySelector(s)?.getAttribute('data-state'), trigger)) !== 'active') {
    await clickOn(app, trigger);
  }
  await until(`tab ${tab}`, async () =>
    (await app.execute(() => document.querySelector('[aria-busy]')?.getAttribute('data-tab'))) === tab &&
    (await count(app, '[data-testid="result-tab-panel"] [data-testid="chart-card"]')) > 0
      ? true
      : undefined,
  );
}

describe('result tabs', () => {
  const app = useApp();
  let seed: any;

  before(async () => {
    await resetBackend();
    seed = await backend('/__control/seed');
    await signInNatively(app.current());
  });

  test('every tab opens on a finished analysis, with its findings and diagrams', async () => {
    const a = app.current();
    await openPage(a, `/app/analyses/${seed.analyses.auroraHeadAndHindReach}`);
    await shown(a, '[data-testid="result-tabs"]', 60_000);
    await shown(a, '[data-testid="overview-card"] [data-slot="horse-body-diagram"]');
    assert.equal(await count(a, '[data-testid="overview-card"]'), 3);
    assert.ok((await bodyText(a)).includes('What the analysis says'));
    assert.ok((await count(a, '[data-testid="summary-area"]')) > 0);
    // The player shows the clip's length once the video has loaded.
    await until('the video to load', async () =>
      ((await a.execute(() => document.querySelector('video')?.readyState ?? 0)) as number) >= 2 &&
      !(await bodyText(a)).includes('/ 0:00')
        ? true
        : undefined,
    60_000);
    await screenshot(a, 'result-tabs-general');
    await clickOn(a, '[data-testid="advanced-view"] [data-slot="accordion-trigger"]');
    await shown(a, '[data-chart-type="bodyparts"] [data-slot="phase-strip"] rect[data-phase="stance"]');
    assert.equal(await count(a, '[data-chart-type="bodyparts"]'), 2);
    assert.equal(await count(a, '[data-chart-type="bodyparts"] [data-testid="series-legend"] button'), 16);
    await a.execute(() => document.querySelector('[data-chart-type="bodyparts"]')?.scrollIntoView({ block: 'center' }));
    await screenshot(a, 'result-tabs-body-parts');

    await openTab(a, 'head-bobbing');
    assert.ok((await bodyText(a)).includes('Results for head & pelvis'));
    await shown(a, '[data-testid="vertical-symmetry-card"][data-kind="pelvis"] [data-testid="band-bar"]');
    assert.equal(await count(a, '[data-testid="vertical-symmetry-card"]'), 2);
    // The head–withers means: two spokes and the three tiles under them.
    await shown(a, '[data-testid="head-wither-angle-simple"] [data-testid="radial-chart"] line[stroke-width="3"]');
    assert.equal(await count(a, '[data-testid="head-wither-angle-simple"] [data-slot="leg-metric-tile"]'), 2);
    await a.execute(() => document.querySelector('[data-testid="head-wither-angle-simple"]')?.scrollIntoView());
    await screenshot(a, 'result-tabs-head-wither-simple');
    assert.ok((await bodyText(a)).includes('Head symmetry'));
    await a.execute(() => document.querySelector('[data-testid="vertical-symmetry-card"]')?.scrollIntoView());
    await screenshot(a, 'result-tabs-symmetry-cards');
    await clickOn(a, '[data-testid="advanced-view"] [data-slot="accordion-trigger"]');
    await shown(a, '[data-testid="finding-alert"]');
    await screenshot(a, 'result-tabs-lameness-advanced');

    // The seeded analysis has two passes: one head and one croup chart each, drawn with their
    // three lines, the stance and swing strip, and the marker of the player's frame.
    const head = '[data-chart-type="head-bobbing"]';
    await shown(a, `${head} [data-slot="phase-strip"] rect[data-phase="stance"]`);
    assert.equal(await count(a, head), 2);
    assert.equal(await count(a, '[data-chart-type="croup-bobbing"]'), 2);
    assert.equal(await count(a, `${head} [data-testid="series-legend"] button`), 6);
    assert.ok((await count(a, '[data-testid="current-frame-marker"]')) >= 1);
    const rightFront = `${head} [data-testid="series-legend"] button:nth-child(3)`;
    await clickOn(a, rightFront);
    await until('the right front foot to hide', async () =>
      (await a.execute((s: string) => document.querySelector(s)?.getAttribute('aria-pressed'), rightFront)) === 'false'
        ? true
        : undefined,
    );
    assert.ok((await bodyText(a)).includes('Front Bobbing Analysis'));
    await screenshot(a, 'result-tabs-bobbing-charts');

    // One spoke per frame of the head–withers angle, coloured by stance, with its statistics.
    const wither = '[data-chart-type="head-wither-angle"]';
    await shown(a, `${wither} [data-testid="radial-chart"] line[stroke="#4df3ce"]`);
    assert.equal(await count(a, `${wither} [data-testid="stat-tiles"] dt`), 5);
    await a.execute((s: string) => document.querySelector(s)?.scrollIntoView({ block: 'center' }), wither);
    await screenshot(a, 'result-tabs-head-wither-angle');

    await openTab(a, 'leg-angles');
    await shown(a, '[data-testid="limb-swing-card"]');
    await clickOn(a, '[data-testid="limb-swing-card"] [data-testid="chart-fullscreen-toggle"]');
    await shown(a, '.chart-fullscreen');
    await screenshot(a, 'result-tabs-fullscreen');
    pressKey('Escape');
    await until('fullscreen to end', async () => ((await count(a, '.chart-fullscreen')) === 0 ? true : undefined));
    assert.equal(await a.execute(() => document.querySelector('[data-testid="limb-swing-card"]')?.getAttribute('style') || ''), '');
    await screenshot(a, 'result-tabs-legs');
    assert.equal(await count(a, '[data-testid="leg-angles-simple"] [data-slot="leg-metric-tile"]'), 4);
    // The leg pictures come from the picture cache; one of them opens enlarged.
    await shown(a, '[data-chart-type="angles-frontlegs"] [data-testid="step-picture"] img');
    assert.ok((await count(a, '[data-chart-type="angles-hindlegs"] [data-testid="step-tile"]')) > 0);
    await a.execute(() => document.querySelector('[data-testid="step-picture"]')?.scrollIntoView({ block: 'center' }));
    await clickOn(a, '[data-testid="step-picture"]');
    await shown(a, '[data-testid="angle-picture-dialog"] img');
    await screenshot(a, 'result-tabs-leg-picture');
    pressKey('Escape');
    await until('the picture to close', async () =>
      (await count(a, '[data-testid="angle-picture-dialog"]')) === 0 ? true : undefined,
    );
    await clickOn(a, '[data-testid="advanced-view"] [data-slot="accordion-trigger"]');
    await shown(a, '[data-chart-type="angle-mean-comparison"] [data-pair="hind"] td');
    await a.execute(() => document.querySelector('[data-testid="angle-mean-comparison"]')?.scrollIntoView());
    await screenshot(a, 'result-tabs-leg-angle-symmetry');

    await openTab(a, 'angles-per-time');
    assert.ok((await bodyText(a)).includes('Results for joint angles'));
    await shown(a, '[data-chart-type="joint-angles-simple"] [data-slot="leg-color-swatch"]');
    await a.execute(() => document.querySelector('[data-testid="joint-angles-simple"]')?.scrollIntoView());
    await screenshot(a, 'result-tabs-joint-symmetry');
    await clickOn(a, '[data-testid="advanced-view"] [data-slot="accordion-trigger"]');
    const angles = '[data-chart-type="angles-per-time"]';
    await shown(a, `${angles} [data-slot="phase-strip"] rect[data-phase="stance"]`);
    assert.equal(await count(a, angles), 2);
    assert.equal(await count(a, `${angles} [data-testid="series-legend"] button`), 20);
    assert.ok((await bodyText(a)).includes('Pass 2 (Frames 60–119)'));
    assert.ok(
      await a.execute(() =>
        document.querySelectorAll('[data-testid="angles-per-time-chart"] [data-testid="direction-badge"]')[1]?.hasAttribute('data-reversed'),
      ),
    );
    await a.execute((s: string) => document.querySelector(s)?.scrollIntoView({ block: 'center' }), angles);
    await screenshot(a, 'result-tabs-joint-angles');
    await clickOn(a, '[data-testid="angles-per-time-chart"] [data-testid="chart-fullscreen-toggle"]');
    await shown(a, `.chart-fullscreen ${angles} path`);
    await screenshot(a, 'result-tabs-joint-angles-fullscreen');
    pressKey('Escape');
    await until('fullscreen to end', async () => ((await count(a, '.chart-fullscreen')) === 0 ? true : undefined));

    await shown(a, '[data-chart-type="back-curve"] path');
    assert.equal(await count(a, '[data-chart-type="back-curve"]'), 2);
    await a.execute(() => document.querySelector('[data-chart-type="back-curve"]')?.scrollIntoView({ block: 'center' }));
    await screenshot(a, 'result-tabs-back-curve');

    const nose = '[data-chart-type="head-nose-angle"]';
    await shown(a, `${nose} [data-testid="vertical-check"]`);
    await new Promise((r) => setTimeout(r, 500));
    await a.execute((s: string) => document.querySelector(s)?.scrollIntoView({ block: 'end' }), nose);
    await screenshot(a, 'result-tabs-joints');
  });

  test('an analysis of positions only draws its bobbing charts; one at walk warns twice in the head tab', async () => {
    const a = app.current();
    // The second seeded analysis carries positions only: its charts are drawn from them.
    await openPage(a, `/app/analyses/${seed.analyses.auroraSound}`);
    await shown(a, '[data-testid="result-tabs"]', 60_000);
    await openTab(a, 'head-bobbing');
    await clickOn(a, '[data-testid="advanced-view"] [data-slot="accordion-trigger"]');
    await shown(a, '[data-chart-type="head-bobbing"] [data-slot="phase-strip"] rect[data-phase="stance"]');
    assert.ok((await count(a, '[data-chart-type="head-bobbing"] path')) > 0);
    await a.execute(() => document.querySelector('[data-chart-type="head-bobbing"]')?.scrollIntoView({ block: 'center' }));
    await screenshot(a, 'result-tabs-positions-only');

    await openPage(a, `/app/analyses/${seed.analyses.auroraFewSteps}`);
    await shown(a, '[data-testid="result-tabs"]', 60_000);
    await openTab(a, 'head-bobbing');
    await clickOn(a, '[data-testid="advanced-view"] [data-slot="accordion-trigger"]');
    const walkAlerts = () =>
      a.execute(() => [...document.querySelectorAll('[data-testid="finding-alert"]')].filter((e) => e.textContent?.includes('Analysis performed at walk')).length) as Promise<number>;
    await until('the two walk alerts', async () => ((await walkAlerts()) === 2 ? true : undefined));
    await a.execute(() => document.querySelector('[data-testid="finding-alert"]')?.scrollIntoView({ block: 'center' }));
    await screenshot(a, 'result-tabs-walk-alerts');
  });
});
