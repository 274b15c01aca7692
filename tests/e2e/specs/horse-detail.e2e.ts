import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, demoSignIn, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, fillIn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { openHorsePage, splashGone, toastSays } from '../harness/screen.ts';

// The horse page in the real window against the stand-in's seed: the horse of the week with its
// celebration and tab counts, every tab, the compare link of a result, a shared horse limited to
// its sections, and the share and transfer dialogs of an own horse.

const read = <T>(app: App, script: (...args: any[]) => T, ...args: unknown[]) => app.execute(script as any, ...args) as Promise<T>;
const present = (app: App, selector: string) => read(app, (s: string) => document.querySelector(s) !== null, selector);
const waitFor = (app: App, what: string, selector: string) =>
  until(what, async () => ((await present(app, selector)) ? true : undefined));
const text = (app: App, selector: string) =>
  read(app, (s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector);
const tabs = (app: App) =>
  read(app, () => [...document.querySelectorAll('[data-tab]')].map((tab) => tab.getAttribute('data-tab')));
const activeTab = (app: App) =>
  read(app, () => document.querySelector('[data-tab][data-state="active"]')?.getAttribute('data-tab') ?? null);

let horses: Record<string, { horseId: string }> = {};
const idOf = (name: string) => horses[name]!.horseId;

const openHorse = (app: App, name: string, search = '') => openHorsePage(app, idOf(name), name, search);

async function showTab(app: App, tab: string) {
  await clickOn(app, `[data-tab="${tab}"]`);
  await until(`the ${tab} tab`, async () => ((await activeTab(app)) === tab ? true : undefined));
}

describe('horse page', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('Aurora, horse of the week, shows its badge, confetti and tab counts, and every tab', async () => {
    await resetBackend();
    const { token } = await demoSignIn();
    horses = Object.fromEntries(((await backend('/api/horses', { token })) as any[]).map((h) => [h.name, h]));
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await app.current().setWindowSize(1280, 1000);
    await openHorse(app.current(), 'Aurora');
    await waitFor(app.current(), 'the horse of the week badge', '[data-testid="horse-of-the-week-badge"]');
    await waitFor(app.current(), 'the confetti', '[data-slot="celebration-overlay"][data-theme="confetti"]');
    assert.deepEqual(await tabs(app.current()), ['info', 'diary', 'expenses', 'analyses', 'files']);
    await until('the analyses and files counts', async () => {
      const counts = await read(app.current(), () =>
        Object.fromEntries(
          [...document.querySelectorAll('[data-tab]')].map((tab) => [tab.getAttribute('data-tab'), tab.querySelector('[data-slot="tab-count"]')?.textContent?.trim() ?? null]),
        ),
      );
      return counts.files === '2' && Number(counts.analyses) >= 3 ? true : undefined;
    });
    assert.match((await text(app.current(), '[data-slot="horse-info-table"]')) ?? '', /UELN.*276009160012345/);
    assert.ok(await present(app.current(), '[data-testid="chat-about-horse"]'), 'the owner may ask about the horse');
    await splashGone(app.current());
    await screenshot(app.current(), 'horse-info');
    // The celebration has played out and removed itself.
    await until('the confetti to end', async () => ((await present(app.current(), '[data-slot="celebration-overlay"]')) ? undefined : true), 10_000);

    for (const tab of ['diary', 'expenses', 'analyses', 'files']) {
      await showTab(app.current(), tab);
      await screenshot(app.current(), `horse-tab-${tab}`);
    }
  });

  test('the files tab finds a document by what it says and reads the X-ray again', async () => {
    await waitFor(app.current(), 'the files', '[data-slot="horse-files-tab"] li[data-document-id]');
    await fillIn(app.current(), '[data-testid="horse-files-search"]', 'EQ-4471');
    await until('the certificate alone', async () => {
      const names = await read(app.current(), () => [...document.querySelectorAll('[data-slot="horse-files-tab"] li[data-document-id]')].map((row) => row.textContent ?? ''));
      return names.length === 1 && names[0]!.includes('Influenza booster certificate') ? true : undefined;
    });
    await fillIn(app.current(), '[data-testid="horse-files-search"]', 'xray');
    const row = '[data-slot="horse-files-tab"] li[data-document-id]';
    await until('the X-ray', async () => ((await text(app.current(), row))?.includes('xray-front-left') ? true : undefined));
    await clickOn(app.current(), `${row} button[aria-label="File actions"]`);
    await waitFor(app.current(), 'the file menu', '[role="menu"]');
    await clickOn(app.current(), '[role="menu"] [role="menuitem"]:nth-child(2)');
    await toastSays(app.current(), 'File read again');
    await screenshot(app.current(), 'horse-files-read-again');
  });

  test('a result’s compare link opens the analyses tab in compare mode with that analysis', async () => {
    const { token } = await demoSignIn();
    const analyses = (await backend(`/api/horses/${encodeURIComponent(idOf('Aurora'))}/analyses`, { token })) as any[];
    const list = Array.isArray(analyses) ? analyses : ((analyses as any).items ?? []);
    const chosen = list.find((a: any) => a.status === 'completed' && (a.gait ?? 'trot') === 'trot');
    assert.ok(chosen, 'a completed trot of Aurora');
    await openHorse(app.current(), 'Aurora', `?tab=analyses&compare=${encodeURIComponent(chosen.analysisId)}&gait=trot`);
    await until('the analyses tab', async () => ((await activeTab(app.current())) === 'analyses' ? true : undefined));
    await waitFor(app.current(), 'the chosen analysis selected', `tr[data-analysis-id="${chosen.analysisId}"][data-state="selected"]`);
    assert.equal(await text(app.current(), '[data-testid="compare-mode"]'), 'Cancel');
    assert.equal(await present(app.current(), '[data-testid="compare-selected"]'), false, 'one analysis cannot be compared');
    await screenshot(app.current(), 'horse-compare-link');
  });

  test('Cometa, shared with view rights on files, shows only its sections and no owner actions', async () => {
    await openHorse(app.current(), 'Cometa', '?tab=documents');
    assert.deepEqual(await tabs(app.current()), ['info', 'diary', 'analyses', 'files']);
    await until('the files tab from the link', async () => ((await activeTab(app.current())) === 'files' ? true : undefined));
    await waitFor(app.current(), 'Lena’s document', '[data-slot="horse-files-tab"] li[data-document-id]');
    assert.equal(await present(app.current(), '[data-slot="horse-files-tab"] button[aria-label="File actions"]'), false, 'no menu on Lena’s file');
    assert.equal(await present(app.current(), '[data-testid="horse-files-add"]'), false, 'no add button with view rights');
    assert.equal(await present(app.current(), '[data-slot="owner-actions"]'), false);
    assert.match((await text(app.current(), '[data-slot="managed-by"]')) ?? '', /Managed by/);
    await screenshot(app.current(), 'horse-shared-files');

    // An older share without files: the link's tab is not there and the info tab stays open.
    await openHorse(app.current(), 'Eolo', '?tab=documents');
    assert.deepEqual(await tabs(app.current()), ['info', 'diary', 'expenses', 'analyses']);
    assert.equal(await activeTab(app.current()), 'info');
  });

  test('on Brisko the share and transfer dialogs share with Lena, refuse the own e-mail, invite an unknown one', async () => {
    const demo = await backend('/__control/demo');
    await openHorse(app.current(), 'Brisko');
    await clickOn(app.current(), '[data-slot="horse-sharing-controls"] button[aria-label="Share"]');
    await waitFor(app.current(), 'the share dialog', '#share-identity');
    await fillIn(app.current(), '#share-identity', 'lena');
    pressKey('Return');
    await toastSays(app.current(), 'Horse shared successfully');
    await until('Lena in the list', async () => ((await text(app.current(), '[data-slot="share-list"]'))?.includes('Lena') ? true : undefined));
    await fillIn(app.current(), '#share-identity', demo.email);
    pressKey('Return');
    await toastSays(app.current(), 'Cannot share a horse with yourself');
    await screenshot(app.current(), 'horse-share-dialog');
    pressKey('Escape');
    await until('the share dialog to close', async () => ((await present(app.current(), '#share-identity')) ? undefined : true));

    await clickOn(app.current(), '[data-slot="horse-sharing-controls"] button[aria-label="Transfer"]');
    await waitFor(app.current(), 'the transfer dialog', '#transfer-identity');
    await fillIn(app.current(), '#transfer-identity', demo.email);
    pressKey('Return');
    await toastSays(app.current(), 'You already own this horse.');
    await fillIn(app.current(), '#transfer-identity', 'new.rider@example.com');
    pressKey('Return');
    await toastSays(app.current(), 'we sent an invitation');
    await waitFor(app.current(), 'the pending transfer', '[data-slot="pending-transfer"]');
    await screenshot(app.current(), 'horse-transfer-dialog');
  });
});
