import assert from 'node:assert/strict';
import { existsSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { type App, paths, screenshot, useApp } from '../harness/app.ts';
import { resetBackend, signInNatively, until } from '../harness/backend.ts';
import { nextOpenedUrl, openedUrls } from '../harness/browser.ts';
import { pressKey, typeText } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { focusOn, splashGone, toastSays, toastTexts } from '../harness/screen.ts';

// The files page in the real window against the stand-in's seeded documents: the list, a search by
// what a document says, opening, a new reading, renaming and deleting.

const ROWS = '[data-slot="documents-table"] tbody tr[data-document-id]';

const rowNames = (app: App) =>
  app.execute(
    (s: string) => [...document.querySelectorAll(s)].map((row) => row.textContent?.replace(/\s+/g, ' ').trim() ?? ''),
    ROWS,
  ) as Promise<string[]>;
const waitForRows = (app: App, what: string, check: (names: string[]) => boolean) =>
  until(what, async () => (check(await rowNames(app)) ? true : undefined)).catch(async () =>
    assert.fail(`${what}; rows: ${(await rowNames(app)).join(' | ')}`),
  );

// The row of the document whose name holds `name`: a selector for something inside it.
const inRow = async (app: App, name: string, inner: string) => {
  const id = (await app.execute(
    (s: string, name: string) =>
      [...document.querySelectorAll(s)].find((row) => row.textContent?.includes(name))?.getAttribute('data-document-id') ?? null,
    ROWS,
    name,
  )) as string | null;
  if (!id) throw new Error(`no row for ${name}`);
  return `tr[data-document-id="${id}"] ${inner}`;
};
// Opens a row's file menu from the keyboard and takes the entry that reads `label`.
const chooseFromMenu = async (app: App, trigger: string, label: string) => {
  await focusOn(app, trigger);
  pressKey('Return');
  const entries = () =>
    app.execute(() => [...document.querySelectorAll('[role="menu"] [role="menuitem"]')].map((e) => e.textContent?.trim() ?? '')) as Promise<string[]>;
  const index = await until('the file menu', async () => {
    const found = (await entries()).indexOf(label);
    return found >= 0 ? found : undefined;
  });
  const highlighted = () =>
    app.execute(() => [...document.querySelectorAll('[role="menu"] [role="menuitem"]')].findIndex((e) => e.hasAttribute('data-highlighted'))) as Promise<number>;
  await until('the menu to take the keys', async () => ((await highlighted()) >= 0 ? true : undefined));
  for (let i = 0; i < index; i += 1) pressKey('Down');
  await until(`"${label}" to be highlighted`, async () => ((await highlighted()) === index ? true : undefined));
  pressKey('Return');
};
const copiesOnDisk = (): string[] => {
  const folder = join(paths.appData, 'horse-documents');
  if (!existsSync(folder)) return [];
  return readdirSync(folder, { recursive: true, encoding: 'utf8' }).filter((name) => /\.(pdf|png)$/.test(name));
};

describe('files page', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('lists every seeded document and finds one by a word of what it says', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await app.current().setWindowSize(1280, 1000);
    await openPage(app.current(), '/app/files');
    await waitForRows(app.current(), 'the four seeded documents', (names) => names.length === 4);
    const names = await rowNames(app.current());
    // Newest day first: the X-ray (stored eight days ago, no date of its own) leads.
    assert.match(names[0]!, /xray-front-left\.png/);
    assert.ok(names.some((n) => n.includes('Coggins test, negative')), 'Lena’s document of Cometa is listed');
    await splashGone(app.current());
    await screenshot(app.current(), 'files-list');

    await focusOn(app.current(), '[data-testid="documents-search"]');
    typeText('EQ-4471');
    await waitForRows(app.current(), 'the certificate alone', (n) => n.length === 1 && n[0]!.includes('Influenza booster certificate'));
    // Its details show the found dates, the planned one with its calendar link.
    await focusOn(app.current(), await inRow(app.current(), 'Influenza booster', 'button[aria-expanded]'));
    pressKey('Return');
    await until('the details', async () => ((await app.current().execute(() => document.querySelector('[data-slot="document-details"]')?.textContent ?? '')).includes('Next influenza vaccination') ? true : undefined));
    await screenshot(app.current(), 'files-search-details');
    await focusOn(app.current(), '[data-testid="documents-search"]');
    pressKey('ctrl+a');
    pressKey('BackSpace');
    await waitForRows(app.current(), 'all four again', (n) => n.length === 4);
  });

  test('opening a document hands its copy to the system', async () => {
    // The list's small documents are copied in the background.
    await until('the copies', async () => (copiesOnDisk().length === 4 ? true : undefined)).catch(() =>
      assert.fail(`copies: ${copiesOnDisk().join(', ')}`),
    );
    const seen = openedUrls().length;
    await focusOn(app.current(), await inRow(app.current(), 'Farrier invoice', '[data-testid="document-open"]'));
    pressKey('Return');
    await until('the open to finish', async () => ((await app.current().execute(() => document.querySelector('[data-testid="document-open"] .animate-spin') === null)) ? true : undefined));
    // The run's viewer of PDF files is its recorder: the copy on disk is what the system got.
    const opened = await nextOpenedUrl(seen, 'the document to be handed to the system');
    assert.match(decodeURIComponent(opened), /horse-documents\/[^/]+\/[^/]+\.pdf$/);
    assert.ok(copiesOnDisk().some((copy) => decodeURIComponent(opened).endsWith(copy)), opened);
    assert.deepEqual((await toastTexts(app.current())).filter((t) => t.includes('Could not open')), []);
    await screenshot(app.current(), 'files-opened');
  });

  test('"Read with AI" reads the X-ray', async () => {
    await chooseFromMenu(app.current(), await inRow(app.current(), 'xray-front-left', 'button[aria-label="File actions"]'), 'Read with AI');
    await toastSays(app.current(), 'File read again');
    await waitForRows(app.current(), 'the X-ray named by its reading', (n) => n.some((name) => name.includes('Xray front left – Aurora')));
    await screenshot(app.current(), 'files-read-again');
  });

  test('a document is renamed and another deleted', async () => {
    await chooseFromMenu(app.current(), await inRow(app.current(), 'Farrier invoice', 'button[aria-label="File actions"]'), 'Rename / edit');
    await until('the edit dialog', async () => ((await app.current().execute(() => document.querySelector('[data-testid="document-edit-dialog"]') !== null)) ? true : undefined));
    await focusOn(app.current(), '#document-name');
    pressKey('ctrl+a');
    typeText('Brisko shoes invoice');
    await until('the typed name', async () => ((await app.current().execute(() => (document.getElementById('document-name') as HTMLInputElement).value)) === 'Brisko shoes invoice' ? true : undefined));
    await screenshot(app.current(), 'files-edit-dialog');
    await focusOn(app.current(), '[data-testid="document-save"]');
    pressKey('Return');
    await waitForRows(app.current(), 'the new name', (n) => n.some((name) => name.includes('Brisko shoes invoice')));

    await chooseFromMenu(app.current(), await inRow(app.current(), 'Brisko shoes invoice', 'button[aria-label="File actions"]'), 'Delete');
    await until('the delete dialog', async () => ((await app.current().execute(() => document.querySelector('[data-testid="document-delete-confirm"]') !== null)) ? true : undefined));
    await screenshot(app.current(), 'files-delete-dialog');
    await focusOn(app.current(), '[data-testid="document-delete-confirm"]');
    pressKey('Return');
    await waitForRows(app.current(), 'three documents left', (n) => n.length === 3 && !n.some((name) => name.includes('Brisko')));
    await screenshot(app.current(), 'files-after-delete');
  });
});
