import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey, typeText } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';

// The horse pages in the real window against the stand-in's demo seed: the home dashboard, the
// horses page with its pending transfer, the horse form and the transfer link page.

const pathname = (app: App) => app.execute(() => location.pathname) as Promise<string>;
const text = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector) as Promise<
    string | null
  >;
const present = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s) !== null, selector) as Promise<boolean>;
const waitFor = (app: App, what: string, selector: string, limitMs?: number) =>
  until(what, async () => ((await present(app, selector)) ? true : undefined), limitMs);
const waitForText = (app: App, what: string, selector: string, wanted: string) =>
  until(what, async () => ((await text(app, selector))?.includes(wanted) ? true : undefined));
const toastText = (app: App) =>
  app.execute(() => [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent?.trim() ?? '')) as Promise<string[]>;
const waitForToast = (app: App, wanted: string) =>
  until(`the toast "${wanted}"`, async () => ((await toastText(app)).some((t) => t.includes(wanted)) ? true : undefined));

async function horseNames(app: App): Promise<string[]> {
  return (await app.execute(() =>
    [...document.querySelectorAll('[data-slot="horses-table"] tbody tr[data-horse-id]')].map(
      (row) => row.querySelector('td:nth-child(2)')?.textContent?.replace(/\s+/g, ' ').trim() ?? '',
    ),
  )) as string[];
}

describe('horse pages', () => {
  const app = useApp();

  test('home shows the horse in evidence, the last analysis, the horse of the week and the blog', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await openPage(app.current(), '/app');
    await waitForText(app.current(), 'the horse in evidence', '[data-slot="horse-in-evidence"]', 'Aurora');
    await waitFor(app.current(), 'the last analysis', '[data-slot="last-analysis-text"]');
    await waitForText(app.current(), 'the horse of the week', '[data-slot="horse-of-the-week"]', 'Aurora');
    await waitFor(app.current(), 'the blog slides', '[data-slot="blog-carousel"] [aria-roledescription="slide"]');
    const slides = await app.current().execute(
      () => document.querySelectorAll('[data-slot="blog-carousel"] [aria-roledescription="slide"]').length,
    );
    assert.equal(slides, 4);
    await screenshot(app.current(), 'home-en');
  });

  test('the horses page lists the seed with the administrator column; a search without match says so', async () => {
    await openPage(app.current(), '/app/horses');
    await waitFor(app.current(), 'the horses table', '[data-slot="horses-table"] tbody tr[data-horse-id]');
    const headers = (await app.current().execute(() =>
      [...document.querySelectorAll('[data-slot="horses-table"] thead th')].map((th) => th.textContent?.trim()),
    )) as string[];
    assert.ok(headers.includes('Administrator'), headers.join());
    await screenshot(app.current(), 'horses-en');
    await clickOn(app.current(), '[data-slot="horses-table"] input');
    typeText('zzzz');
    await waitForText(app.current(), 'the empty search', '[data-slot="horses-table"] tbody', 'No results found');
    for (let i = 0; i < 4; i += 1) pressKey('BackSpace');
  });

  test('accepting the pending transfer with keep-access adds the horse and shares it back', async () => {
    const seed = await backend('/__control/transfers');
    const transfer = seed.transfers[0];
    await waitFor(app.current(), 'the pending transfer', '[data-slot="incoming-transfers"]');
    await clickOn(app.current(), '[data-slot="incoming-transfers"] button[role="checkbox"]');
    await clickOn(app.current(), '[data-slot="incoming-transfers"] [data-transfer-id] > button');
    await waitForToast(app.current(), 'Transfer accepted!');
    await until('the transferred horse in the list', async () =>
      (await app.current().execute(
        (id: string) => document.querySelector(`[data-horse-id="${id}"]`) !== null,
        transfer.horseId,
      ))
        ? true
        : undefined,
    );
    assert.equal(await present(app.current(), '[data-slot="incoming-transfers"]'), false);
  });

  test('the horse form normalises the UELN, requires a name and creates the horse', async () => {
    await clickOn(app.current(), '[data-slot="horses-table"] > div:first-child > button');
    await waitFor(app.current(), 'the horse form', '#horse-ueln');
    // The dialog zooms in; a click during the animation lands beside the field.
    await new Promise((resolve) => setTimeout(resolve, 500));
    await clickOn(app.current(), '#horse-ueln');
    typeText('250-001 j12345678x');
    assert.equal(await app.current().execute(() => (document.getElementById('horse-ueln') as HTMLInputElement).value), '250001J12345678');
    await clickOn(app.current(), '#edit-horse-form button[type="submit"]');
    await waitForText(app.current(), 'the name error', '[data-error="name"]', 'Name is required');
    await screenshot(app.current(), 'horse-form-en');
    await clickOn(app.current(), '#horse-name');
    typeText('Zefiro');
    await clickOn(app.current(), '#horse-gender');
    await waitFor(app.current(), 'the gender list', '[data-slot="select-item"]');
    await clickOn(app.current(), '[data-slot="select-item"]');
    await clickOn(app.current(), '#edit-horse-form button[type="submit"]');
    await waitForToast(app.current(), 'Horse added successfully');
    await until('Zefiro in the list', async () => ((await horseNames(app.current())).some((n) => n.includes('Zefiro')) ? true : undefined));
  });

  test('a transfer link without token is invalid', async () => {
    await openPage(app.current(), '/transfer-horse');
    await waitForText(app.current(), 'the invalid link', '[data-slot="transfer-page"]', 'This transfer link is invalid.');
    assert.equal(await pathname(app.current()), '/transfer-horse');
    await screenshot(app.current(), 'transfer-invalid-en');
  });

  test('in German the horses page and home read German', async () => {
    await openPage(app.current(), '/app/horses', { 'pelmora-language': 'de', 'mode-watcher-mode': 'light' });
    await waitForText(app.current(), 'the German title', 'h1', 'Pferde');
    await screenshot(app.current(), 'horses-de');
    await openPage(app.current(), '/app');
    await waitForText(app.current(), 'the German home', '[data-slot="horse-in-evidence"]', 'Pferd im Fokus');
    await screenshot(app.current(), 'home-de');
  });
});
