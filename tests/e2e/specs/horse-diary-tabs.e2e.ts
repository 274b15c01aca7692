import assert from 'node:assert/strict';
import { chmodSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { type App, paths, screenshot, useApp } from '../harness/app.ts';
import { backend, demoSignIn, failNext, removeRule, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, fillIn } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { openHorsePage, toastSays } from '../harness/screen.ts';

// The horse page's diary and expenses tabs in the real window against the stand-in's seed, with the
// application running in Rome's time zone (east of UTC, where a date range stored as the local
// midnights of its days is most easily moved a day back): a form opened from a link with its date,
// a price kept as typed and shown as an amount, a drug course that keeps its dates after a reload,
// the month card and the fifteen bars of the expenses, and an entry made offline.

const ZONE = 'Europe/Rome';
// The driver starts the binary it is given with the environment of the run; a small launcher
// gives the application its own zone.
const launcher = join(paths.root, 'pelmora-in-rome.sh');
writeFileSync(launcher, `#!/bin/sh\nTZ=${ZONE} exec ${JSON.stringify(process.env.PELMORA_APP!)} "$@"\n`);
chmodSync(launcher, 0o755);
process.env.PELMORA_APP = launcher;

const read = <T>(app: App, script: (...args: any[]) => T, ...args: unknown[]) => app.execute(script as any, ...args) as Promise<T>;
const present = (app: App, selector: string) => read(app, (s: string) => document.querySelector(s) !== null, selector);
const waitFor = (app: App, what: string, selector: string) =>
  until(what, async () => ((await present(app, selector)) ? true : undefined));
const text = (app: App, selector: string) =>
  read(app, (s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector);
// Buttons are pressed as Enter would press them: a dialog that is still zooming in would take a
// pointer click elsewhere.
const press = async (app: App, selector: string) => {
  if (!(await read(app, (s: string) => ((document.querySelector(s) as HTMLElement | null)?.click(), !!document.querySelector(s)), selector)))
    throw new Error(`nothing to press at ${selector}`);
};
// The text of the diary card that holds `wanted`, blanks collapsed.
const entryCard = (app: App, wanted: string) =>
  read(
    app,
    (w: string) =>
      [...document.querySelectorAll('[data-testid="diary-entry"]')].map((c) => c.textContent?.replace(/\s+/g, ' ').trim() ?? '').find((c) => c.includes(w)) ??
      null,
    wanted,
  );
const waitForEntry = (app: App, wanted: string) => until(`the entry "${wanted}"`, async () => (await entryCard(app, wanted)) ?? undefined);

let token = '';
let aurora = '';

const openAurora = (app: App, search: string) => openHorsePage(app, aurora, 'Aurora', search);

const storedEntries = async (category: string, drug: string) =>
  ((await backend(`/api/horses/${encodeURIComponent(aurora)}/diaries?category=${category}&limit=100`, { token })).items as any[]).filter(
    (entry) => entry.field1 === drug,
  );

// Fills the drug form that the page opened and saves it.
async function addDrug(app: App, drug: string, price: string) {
  await waitFor(app, 'the drug form', '[data-testid="diary-entry-dialog"] #diary-field1');
  await fillIn(app, '#diary-field1', drug);
  await fillIn(app, '#diary-field10', price);
  await press(app, '[data-testid="diary-entry-dialog"] button[type="submit"]');
  await toastSays(app, 'Entry added successfully');
}

describe('horse diary and expenses tabs', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('the diary tab shows the assistant’s summary in words, and a link opens the vaccination form on its date', async () => {
    await resetBackend();
    ({ token } = await demoSignIn());
    aurora = ((await backend('/api/horses', { token })) as any[]).find((h) => h.name === 'Aurora').horseId;
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await app.current().setWindowSize(1280, 1000);
    assert.equal(await read(app.current(), () => Intl.DateTimeFormat().resolvedOptions().timeZone), ZONE);

    await openAurora(app.current(), '?tab=diary');
    await until('the summary', async () => {
      const summary = await text(app.current(), '[data-testid="diary-ai-summary"]');
      return summary && !summary.startsWith('Loading') ? summary : undefined;
    }).then((summary) => {
      assert.match(summary, /^Aurora has \d+ diary entries, mostly \d+ farrier visits, \d+ dewormings and \d+ vaccinations\./);
      assert.doesNotMatch(summary, /vermifugo|shoeing/);
    });
    await screenshot(app.current(), 'horse-diary-tab');

    await openAurora(app.current(), '?tab=diary&category=vaccinations&action=add&date=2025-05-01');
    await waitFor(app.current(), 'the vaccination form', '[data-testid="diary-entry-dialog"] #diary-field2');
    assert.match((await text(app.current(), '[data-testid="diary-entry-dialog"] [data-slot="dialog-title"]')) ?? '', /^Add entry: Vaccination/);
    assert.equal(await text(app.current(), '#diary-field2'), 'May 1, 2025');
    await screenshot(app.current(), 'horse-diary-form');
  });

  test('a drug course saved in Rome keeps its dates after a reload, and its typed price shows as an amount', async () => {
    await openAurora(app.current(), '?tab=diary&category=drugs&action=add&date=2025-05-01');
    await addDrug(app.current(), 'Flunixin course', '1 250,50');
    const shows = /Flunixin course.*5\/1\/25 - 5\/8\/25.*Price: \D*1,250\.50(?!\d)/;
    assert.match(await waitForEntry(app.current(), 'Flunixin course'), shows);

    const [stored] = await storedEntries('drugs', 'Flunixin course');
    assert.equal(stored.field10, '1 250,50', 'the price is stored as typed');
    assert.deepEqual(JSON.parse(stored.field2), { start: '2025-05-01T00:00:00.000+02:00', end: '2025-05-08T00:00:00.000+02:00' });

    await openAurora(app.current(), '?tab=diary&category=drugs');
    assert.match(await waitForEntry(app.current(), 'Flunixin course'), shows);
    await screenshot(app.current(), 'horse-diary-drug-course');
  });

  test('the expenses tab spends this month over fifteen bars and plans the next', async () => {
    const month = (offset: number) => {
      const now = new Date(new Date().toLocaleString('en-US', { timeZone: ZONE }));
      return new Date(now.getFullYear(), now.getMonth() + offset, 1).toLocaleDateString('en-US', { month: 'long', year: 'numeric' });
    };
    // No link opens the expenses tab: it is chosen as a person chooses it.
    await openAurora(app.current(), '?tab=diary');
    await clickOn(app.current(), '[data-tab="expenses"]');
    await waitFor(app.current(), 'the month card', '[data-testid="expenses-month"]');
    assert.match((await text(app.current(), '[data-testid="expenses-month"]')) ?? '', new RegExp(`^Spent in ${month(0)}\\b`));
    const bars = await read(app.current(), () => [...document.querySelectorAll('[data-testid="expenses-trend"] [aria-pressed]')].map((b) => b.getAttribute('aria-label') ?? ''));
    assert.equal(bars.length, 15);
    assert.equal(bars.filter((label) => label.endsWith('(planned)')).length, 3);
    await screenshot(app.current(), 'horse-expenses-tab');

    await press(app.current(), '[data-testid="expenses-month"] button[aria-label="Next month"]');
    await until('the planned month', async () =>
      (await text(app.current(), '[data-testid="expenses-month"]'))?.startsWith(`Planned for ${month(1)}`) ? true : undefined,
    );
    assert.equal(await present(app.current(), '[data-testid="expenses-change"]'), false, 'no change line for a planned month');
    await screenshot(app.current(), 'horse-expenses-planned');
  });

  test('an entry made offline is listed at once and created once when back online', async () => {
    const down = await failNext({ path: '/api/*', status: 503, times: 10000 });
    try {
      await openAurora(app.current(), '?tab=diary&category=drugs&action=add&date=2025-06-01');
      await waitFor(app.current(), 'the offline banner', '[data-slot="offline-banner"] [data-tone="problem"]');
      await addDrug(app.current(), 'Offline course', '40');
      assert.match(await waitForEntry(app.current(), 'Offline course'), /Offline course.*6\/1\/25 - 6\/8\/25/);
      await screenshot(app.current(), 'horse-diary-offline');
    } finally {
      await removeRule(down.id);
    }
    await press(app.current(), '[data-slot="offline-banner"] [data-tone="problem"] button');
    await until('the entry on the stand-in', async () => ((await storedEntries('drugs', 'Offline course')).length > 0 ? true : undefined));
    await new Promise((r) => setTimeout(r, 2000));
    assert.equal((await storedEntries('drugs', 'Offline course')).length, 1);
    await waitForEntry(app.current(), 'Offline course');
  });
});
