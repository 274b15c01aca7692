import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, demoSignIn, lastSeen, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { splashGone } from '../harness/screen.ts';

// The guided tour of a fresh profile, the settings and information pages, and a document added
// through the add-files dialog, in the real window against the stand-in.

const textOf = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector) as Promise<
    string | null
  >;
const waitForText = (app: App, selector: string, wanted: string | RegExp, limitMs = 30_000) =>
  until(
    `${selector} to read ${String(wanted)}`,
    async () => {
      const text = await textOf(app, selector);
      if (text === null) return undefined;
      return (typeof wanted === 'string' ? text.includes(wanted) : wanted.test(text)) ? text : undefined;
    },
    limitMs,
  ).catch(async (error: Error) => assert.fail(`${error.message}; it reads: ${await textOf(app, selector)}`));
const toasts = (app: App) =>
  app.execute(() => [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent ?? '')) as Promise<string[]>;
const waitForToast = (app: App, wanted: string) =>
  until(`the toast "${wanted}"`, async () => ((await toasts(app)).some((t) => t.includes(wanted)) ? true : undefined));
const pathname = (app: App) => app.execute(() => location.pathname) as Promise<string>;

// Files made in the page for this run, handed to the dialog's file input as the system's file
// chooser would: a PDF the stand-in has never seen, a second one, and one just over 15 MB.
const run = String(Date.now());
type Pick = { name: string; body?: string; size?: number };
const pick = (app: App, files: Pick[]) =>
  app.execute((files: Pick[]) => {
    const pdf = (body: string) =>
      `%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Kids[]/Count 0>>endobj\n% ${body}\ntrailer<</Root 1 0 R>>\n%%EOF\n`;
    const transfer = new DataTransfer();
    for (const file of files) {
      const bytes = file.size ? new Uint8Array(file.size) : pdf(file.body ?? '');
      transfer.items.add(new File([bytes], file.name, { type: 'application/pdf' }));
    }
    const input = document.querySelector('[data-testid="documents-file-input"]') as HTMLInputElement;
    input.files = transfer.files;
    input.dispatchEvent(new Event('change', { bubbles: true }));
  }, files);
const freshPdf: Pick = { name: 'lameness-exam.pdf', body: `first ${run}` };
const secondPdf: Pick = { name: 'blood-panel.pdf', body: `second ${run}` };
const hugePdf: Pick = { name: 'huge-scan.pdf', size: 16 * 1024 * 1024 };

describe('settings, info, tour and add-files dialog', () => {
  const app = useApp({ firstUse: true });
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('a fresh profile gets the forced tour, which Escape does not close', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await app.current().setWindowSize(1280, 900);
    await openPage(app.current(), '/app');
    await waitForText(app.current(), '[data-testid="guide-tour"]', 'Getting Started with Pelmora');
    await waitForText(app.current(), '[data-testid="guide-tour"]', 'Step 1 of 11');
    pressKey('Escape');
    await new Promise((r) => setTimeout(r, 500));
    assert.ok(await textOf(app.current(), '[data-testid="guide-tour"]'), 'Escape closed the forced tour');
    assert.equal(
      await app.current().execute(() => document.querySelector('[data-testid="guide-tour"] [data-dialog-close]') === null),
      true,
      'the forced tour has no close button',
    );
    await clickOn(app.current(), '[data-testid="guide-tour"] button[aria-label="Next"]');
    await waitForText(app.current(), '[data-testid="guide-tour-step-title"]', 'Manage your horses');
    await waitForText(app.current(), '[data-testid="guide-tour"]', 'Step 2 of 11');
    await screenshot(app.current(), 'tour-second-step');
    // The tour was marked as seen when it opened: a new page load does not force it again.
    assert.equal(await app.current().execute(() => localStorage.getItem('pelmora_app_first_launch')), 'true');
    for (let step = 2; step < 11; step += 1) {
      await clickOn(app.current(), '[data-testid="guide-tour"] button[aria-label="Next"]');
    }
    await waitForText(app.current(), '[data-testid="guide-tour-step-title"]', "You're ready to use Pelmora!");
    await clickOn(app.current(), '[data-testid="guide-tour"] button[aria-label="Get started"]');
    await until('the tour to close', async () => ((await textOf(app.current(), '[data-testid="guide-tour"]')) === null ? true : undefined));
    await openPage(app.current(), '/app');
    await new Promise((r) => setTimeout(r, 1500));
    assert.equal(await textOf(app.current(), '[data-testid="guide-tour"]'), null, 'the tour came back');
  });

  test('settings: the currency reaches the account and the caches are cleared', async () => {
    await openPage(app.current(), '/app/settings');
    await waitForText(app.current(), '[data-testid="cache-size"]', / MB \/ 500 MB$/);
    const seen = await lastSeen('/api/users/me/locale');
    await clickOn(app.current(), '[data-testid="currency-select"]');
    await until('the currency list', async () =>
      (await app.current().execute(() => document.querySelector('[data-slot="select-item"][data-value="CHF"]') !== null)) ? true : undefined,
    );
    await screenshot(app.current(), 'settings-currency-list');
    await clickOn(app.current(), '[data-slot="select-item"][data-value="CHF"]');
    await waitForText(app.current(), '[data-testid="currency-select"]', 'CHF');
    const sent = await until('the currency to reach the account', async () => {
      const requests = await requestsSince('/api/users/me/locale', seen);
      return requests.length > 0 ? requests : undefined;
    });
    assert.deepEqual(sent.at(-1).body, { currency: 'CHF' });
    const { token } = await demoSignIn();
    assert.equal((await backend('/api/users/me', { token })).preferredCurrency, 'CHF');
    await screenshot(app.current(), 'settings');

    await clickOn(app.current(), '[data-testid="clear-cache"]');
    await waitForToast(app.current(), 'Cache cleared successfully!');
    await waitForText(app.current(), '[data-testid="cache-size"]', '0 MB / 500 MB');
    await screenshot(app.current(), 'settings-cache-cleared');
    // The page reloads and the user is still signed in.
    await until('the reload', async () => ((await app.current().execute(() => document.querySelector('[data-sonner-toast]') === null)) ? true : undefined));
    await waitForText(app.current(), '[data-testid="currency-select"]', 'CHF');
    assert.equal(await pathname(app.current()), '/app/settings');
  });

  test('the information page shows the version and the maker', async () => {
    await openPage(app.current(), '/app/info');
    await waitForText(app.current(), '[data-testid="app-version"]', /Version \d+\.\d+\.\d+/);
    await waitForText(app.current(), 'main, body', 'Developed by Tandivo');
    await splashGone(app.current());
    await screenshot(app.current(), 'info');
  });

  test('a document added through the dialog shows on the files page', async () => {
    const { token } = await demoSignIn();
    const horses = (await backend('/api/horses', { token })) as { horseId: string; name: string }[];
    const horse = horses[0]!;
    await openPage(app.current(), `/app/horses/${horse.horseId}`);
    await splashGone(app.current());
    await until('the top bar', async () =>
      (await app.current().execute(() => document.querySelector('button[aria-label="Add files"]') !== null)) ? true : undefined,
    );
    await clickOn(app.current(), 'button[aria-label="Add files"]');
    await waitForText(app.current(), '[data-testid="documents-upload-dialog"]', 'Add files');
    await waitForText(app.current(), '[data-testid="documents-upload-dialog"]', horse.name);
    await splashGone(app.current());
    await screenshot(app.current(), 'upload-dialog');

    await pick(app.current(), [hugePdf]);
    await waitForToast(app.current(), 'huge-scan.pdf is larger than 15 MB');
    assert.equal(await app.current().execute(() => document.querySelectorAll('[data-testid="upload-entry"]').length), 0);

    await pick(app.current(), [freshPdf]);
    await waitForText(app.current(), '[data-testid="upload-entry"]', 'lameness-exam.pdf');
    await clickOn(app.current(), '[data-testid="documents-upload"]');
    await waitForText(app.current(), '[data-testid="upload-outcome"]', 'Read by Pelmora AI and renamed', 60_000);
    await screenshot(app.current(), 'upload-done');

    // The same file again is reported as already saved, not as a failure.
    await clickOn(app.current(), '[data-testid="documents-add-more"]');
    await pick(app.current(), [freshPdf]);
    await clickOn(app.current(), '[data-testid="documents-upload"]');
    await waitForText(app.current(), '[data-testid="upload-outcome"]', 'Already saved for this horse', 60_000);
    await screenshot(app.current(), 'upload-duplicate');

    // With the AI switch off the file goes with aiRead "false", and the switch stays off.
    await clickOn(app.current(), '[data-testid="documents-add-more"]');
    await clickOn(app.current(), '[data-testid="documents-ai-read"]');
    await waitForText(app.current(), '[data-testid="documents-upload-dialog"]', "the AI chat won't know what they contain");
    const seen = await lastSeen(`/api/horses/${horse.horseId}/documents`);
    await pick(app.current(), [secondPdf]);
    await clickOn(app.current(), '[data-testid="documents-upload"]');
    await waitForText(app.current(), '[data-testid="upload-outcome"]', 'Saved without AI.', 60_000);
    const [sent] = await requestsSince(`/api/horses/${horse.horseId}/documents`, seen);
    assert.equal(sent?.body?.aiRead, false);
    assert.equal(await app.current().execute(() => localStorage.getItem('pelmora.documents.readWithAi')), 'false');

    await openPage(app.current(), '/app/files');
    await waitForText(app.current(), '[data-slot="documents-table"] tbody', /Lameness exam/);
    await splashGone(app.current());
    await screenshot(app.current(), 'files-with-upload');
  });
});
