import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';

import { type App, invoke, paths, screenshot, useApp } from '../harness/app.ts';
import { backend, failNext, removeRule, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { chooseFileInOpenDialog } from '../harness/file-dialog.ts';
import { pressKey, typeText } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { focusOn, splashGone, toastSays } from '../harness/screen.ts';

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
// Dialogs are driven from the keyboard (see focusOn): buttons are pressed as Enter would press them.
const press = async (app: App, selector: string) => {
  const found = await app.execute((s: string) => {
    const element = document.querySelector(s) as HTMLElement | null;
    element?.click();
    return !!element;
  }, selector);
  if (!found) throw new Error(`nothing to press at ${selector}`);
};
// Opens a list (a select or a menu) from the keyboard and takes its `index`th entry.
const chooseFromList = async (app: App, trigger: string, index = 0) => {
  await focusOn(app, trigger);
  pressKey('Return');
  const entries = '[role="listbox"] [role="option"], [role="menu"] [role="menuitem"]';
  const highlighted = () =>
    app.execute((s: string) => [...document.querySelectorAll(s)].findIndex((e) => e.hasAttribute('data-highlighted')), entries) as Promise<number>;
  await until('the list to take the keys', async () => ((await highlighted()) >= 0 ? true : undefined));
  for (let i = 0; i < index; i += 1) pressKey('Down');
  await until(`entry ${index} to be highlighted`, async () => ((await highlighted()) === index ? true : undefined));
  pressKey('Return');
};
const inputValue = (app: App, id: string) =>
  app.execute((id: string) => (document.getElementById(id) as HTMLInputElement | null)?.value ?? null, id) as Promise<string | null>;

async function horseNames(app: App): Promise<string[]> {
  return (await app.execute(() =>
    [...document.querySelectorAll('[data-slot="horses-table"] tbody tr[data-horse-id]')].map(
      (row) => row.querySelector('td:nth-child(2)')?.textContent?.replace(/\s+/g, ' ').trim() ?? '',
    ),
  )) as string[];
}

// A plain test picture, made once per run.
function fixturePicture(): string {
  const folder = join(paths.root, 'fixtures');
  mkdirSync(folder, { recursive: true });
  const file = join(folder, 'horse picture.png');
  execFileSync('ffmpeg', ['-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc2=size=480x360', '-frames:v', '1', file]);
  return file;
}

// The table's row of the horse named `name`, as its id.
const rowOf = (app: App, name: string) =>
  until(`${name} in the list`, async () => {
    const id = (await app.execute((name: string) => {
      const rows = [...document.querySelectorAll('[data-slot="horses-table"] tbody tr[data-horse-id]')];
      const row = rows.find((r) => r.querySelector('td:nth-child(2)')?.textContent?.includes(name));
      return row?.getAttribute('data-horse-id') ?? null;
    }, name)) as string | null;
    return id ?? undefined;
  });
// Keys typed reach the page a moment later; waits for the field to show `wanted`.
const fieldShows = (app: App, id: string, wanted: string) =>
  until(`#${id} to read ${wanted}`, async () => ((await inputValue(app, id)) === wanted ? true : undefined), 10_000).catch(
    async () => assert.equal(await inputValue(app, id), wanted),
  );

describe('horse pages', () => {
  const app = useApp();
  let token = '';
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('home shows the horse in evidence, the last analysis, the horse of the week and the blog', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    ({
      session: { token },
    } = await signInNatively(app.current()));
    // Wide enough for the horses table's full column set beside the sidebar.
    await app.current().setWindowSize(1280, 1000);
    await openPage(app.current(), '/app');
    await waitForText(app.current(), 'the horse in evidence', '[data-slot="horse-in-evidence"]', 'Aurora');
    await waitFor(app.current(), 'the last analysis', '[data-slot="last-analysis-text"]');
    await waitForText(app.current(), 'the horse of the week', '[data-slot="horse-of-the-week"]', 'Aurora');
    await waitFor(app.current(), 'the blog slides', '[data-slot="blog-carousel"] [aria-roledescription="slide"]');
    const slides = await app.current().execute(
      () => document.querySelectorAll('[data-slot="blog-carousel"] [aria-roledescription="slide"]').length,
    );
    assert.equal(slides, 4);
    await splashGone(app.current());
    await screenshot(app.current(), 'home-en');
  });

  test('the horses page lists the seed with the administrator column; a search without match says so', async () => {
    await openPage(app.current(), '/app/horses');
    await waitFor(app.current(), 'the horses table', '[data-slot="horses-table"] tbody tr[data-horse-id]');
    // The full column set needs the room the sidebar takes.
    await press(app.current(), '[data-slot="sidebar-trigger"]');
    const headers = () =>
      app.current().execute(() =>
        [...document.querySelectorAll('[data-slot="horses-table"] thead th')].map((th) => th.textContent?.trim()),
      ) as Promise<string[]>;
    await until('the administrator column', async () => ((await headers()).includes('Administrator') ? true : undefined)).catch(
      async () => assert.fail(`headers: ${(await headers()).join()}`),
    );
    await splashGone(app.current());
    await screenshot(app.current(), 'horses-en');
    await focusOn(app.current(), '[data-slot="horses-table"] input');
    typeText('zzzz');
    await waitForText(app.current(), 'the empty search', '[data-slot="horses-table"] tbody', 'No results found');
    for (let i = 0; i < 4; i += 1) pressKey('BackSpace');
  });

  test('accepting the pending transfer with keep-access adds the horse and shares it back', async () => {
    const seed = await backend('/__control/transfers');
    const transfer = seed.transfers[0];
    const before = await backend(`/api/horses/${encodeURIComponent(transfer.horseId)}/shares`, { token }).catch(() => null);
    assert.equal(before, null, 'the horse is not yet the demo rider\'s');
    await waitFor(app.current(), 'the pending transfer', '[data-slot="incoming-transfers"]');
    await press(app.current(), '[data-slot="incoming-transfers"] button[role="checkbox"]');
    await waitFor(app.current(), 'keep-access ticked', '[data-slot="incoming-transfers"] button[role="checkbox"][data-state="checked"]');
    await press(app.current(), '[data-slot="incoming-transfers"] [data-transfer-id] > button');
    await toastSays(app.current(), 'Transfer accepted!');
    await until('the transferred horse in the list', async () =>
      (await app.current().execute(
        (id: string) => document.querySelector(`[data-horse-id="${id}"]`) !== null,
        transfer.horseId,
      ))
        ? true
        : undefined,
    );
    assert.equal(await present(app.current(), '[data-slot="incoming-transfers"]'), false);
    // The previous manager keeps a share of the horse.
    const shares = await backend(`/api/horses/${encodeURIComponent(transfer.horseId)}/shares`, { token });
    assert.deepEqual(
      shares.map((share: any) => share.sharedWithUsername),
      ['lena'],
    );
  });

  test('the horse form normalises the UELN, requires a name and creates the horse with its picture', async () => {
    const picture = fixturePicture();
    await press(app.current(), '[data-slot="horses-table"] > div:first-child > button');
    await waitFor(app.current(), 'the horse form', '#horse-ueln');
    await focusOn(app.current(), '#horse-ueln');
    typeText('250-001 j12345678x');
    await fieldShows(app.current(), 'horse-ueln', '250001J12345678');
    await press(app.current(), '#edit-horse-form button[type="submit"]');
    await waitForText(app.current(), 'the name error', '[data-error="name"]', 'Name is required');
    await screenshot(app.current(), 'horse-form-en');

    await focusOn(app.current(), '#horse-name');
    typeText('Zefiro');
    await fieldShows(app.current(), 'horse-name', 'Zefiro');
    await focusOn(app.current(), '#horse-microchip');
    typeText('380 2600 0012 3456 7');
    await fieldShows(app.current(), 'horse-microchip', '380260000123456');
    await chooseFromList(app.current(), '#horse-gender');
    await waitForText(app.current(), 'the chosen gender', '#horse-gender', 'Stallion');

    await chooseFileInOpenDialog(picture, () =>
      press(app.current(), '#edit-horse-form [data-slot="horse-image"] button[aria-label="Change photo"]'),
    );
    await waitFor(app.current(), 'the crop view', '#edit-horse-form [data-slot="image-crop-view"] [role="slider"]');
    await focusOn(app.current(), '#edit-horse-form [data-slot="image-crop-view"] [role="slider"]');
    for (let i = 0; i < 20; i += 1) pressKey('Right');
    const zoom = Number(
      await app.current().execute(() => document.querySelector('[data-slot="image-crop-view"] [role="slider"]')?.getAttribute('aria-valuenow')),
    );
    assert.ok(zoom > 1, `zoomed to ${zoom}`);
    await screenshot(app.current(), 'horse-form-crop-en');
    await press(app.current(), '#edit-horse-form [data-slot="horse-image"] button[aria-label="Save photo"]');
    await waitFor(app.current(), 'the cropped picture', '#edit-horse-form [data-slot="horse-image"] img[src^="blob:"]');

    await press(app.current(), '#edit-horse-form button[type="submit"]');
    await toastSays(app.current(), 'Horse created with image!');
    await toastSays(app.current(), 'Horse added successfully');
    const horseId = await rowOf(app.current(), 'Zefiro');
    const stored = await backend(`/api/horses/${encodeURIComponent(horseId)}`, { token });
    assert.deepEqual([stored.name, stored.ueln, stored.microchip], ['Zefiro', '250001J12345678', '380260000123456']);
    await until('the picture in the row', async () =>
      (await app.current().execute(
        (id: string) => {
          const img = document.querySelector(`[data-horse-id="${id}"] [data-slot="horse-image"] img`) as HTMLImageElement | null;
          return !!img && img.complete && img.naturalWidth > 0;
        },
        horseId,
      ))
        ? true
        : undefined,
    );
  });

  test('emptying the microchip stores no number; deleting the horse says so', async () => {
    const horseId = await rowOf(app.current(), 'Zefiro');
    const row = `[data-horse-id="${horseId}"]`;
    await chooseFromList(app.current(), `${row} button[aria-haspopup="menu"]`);
    await waitFor(app.current(), 'the edit form', '#horse-microchip');
    await fieldShows(app.current(), 'horse-microchip', '380260000123456');
    await focusOn(app.current(), '#horse-microchip');
    pressKey('ctrl+a');
    pressKey('BackSpace');
    await fieldShows(app.current(), 'horse-microchip', '');
    await press(app.current(), '#edit-horse-form button[type="submit"]');
    await toastSays(app.current(), 'Horse updated successfully');
    const stored = await backend(`/api/horses/${encodeURIComponent(horseId)}`, { token });
    assert.equal(stored.microchip, null);
    assert.equal(stored.ueln, '250001J12345678');

    await chooseFromList(app.current(), `${row} button[aria-haspopup="menu"]`, 1);
    await waitForText(app.current(), 'the delete dialog', '[data-slot="dialog-content"]', 'Are you sure you want to delete this horse?');
    await screenshot(app.current(), 'delete-horse-en');
    await press(app.current(), '[data-slot="dialog-content"] [data-slot="dialog-footer"] button:last-child');
    await toastSays(app.current(), 'Horse deleted successfully');
    await until('the horse to leave the list', async () => ((await present(app.current(), row)) ? undefined : true));
  });

  test('a transfer link without token is invalid', async () => {
    await openPage(app.current(), '/transfer-horse');
    await waitForText(app.current(), 'the invalid link', '[data-slot="transfer-page"]', 'This transfer link is invalid.');
    assert.equal(await pathname(app.current()), '/transfer-horse');
    await splashGone(app.current());
    await screenshot(app.current(), 'transfer-invalid-en');
  });

  test('a transfer link is accepted and leads to the horses after two seconds', async () => {
    await resetBackend();
    ({
      session: { token },
    } = await signInNatively(app.current()));
    const [transfer] = (await backend('/__control/transfers')).transfers;
    await openPage(app.current(), `/transfer-horse?token=${encodeURIComponent(transfer.token)}`);
    await waitFor(app.current(), 'the confirm view', '[data-slot="transfer-page"][data-state="confirm"]');
    await splashGone(app.current());
    await screenshot(app.current(), 'transfer-confirm-en');
    await press(app.current(), '[data-slot="transfer-page"] [data-slot="card-content"] > button');
    await waitForText(app.current(), 'the success view', '[data-slot="transfer-page"]', 'Transfer accepted!');
    const accepted = Date.now();
    await screenshot(app.current(), 'transfer-accepted-en');
    await until('the horses page', async () => ((await pathname(app.current())) === '/app/horses' ? true : undefined));
    assert.ok(Date.now() - accepted >= 1500, `left after ${Date.now() - accepted} ms`);
    await rowOf(app.current(), (await backend(`/api/horses/${encodeURIComponent(transfer.horseId)}`, { token })).name);
  });

  test('signed out, a transfer link leads to sign-in and keeps its token for the session', async () => {
    // Signed out: no stored tokens and no remembered profile.
    assert.equal((await invoke(app.current(), 'clear_auth_tokens')).ok, true);
    await openPage(app.current(), '/transfer-horse?token=e2e-token', { 'mode-watcher-mode': 'light' });
    await until('the sign-in page', async () => ((await pathname(app.current())) === '/' ? true : undefined));
    const kept = await app.current().execute(() => ({ token: sessionStorage.getItem('pendingTransferToken'), search: location.search }));
    assert.deepEqual(kept, { token: 'e2e-token', search: `?redirect=${encodeURIComponent('/transfer-horse?token=e2e-token')}` });
    await signInNatively(app.current());
  });

  test('with the stand-in unreachable the list comes from the offline copies; a horse added offline is created once back online', async () => {
    await openPage(app.current(), '/app/horses');
    const online = await until('the list', async () => ((await horseNames(app.current())).length > 0 ? horseNames(app.current()) : undefined));
    const down = await failNext({ path: '/api/*', status: 503, times: 10000 });
    try {
      await openPage(app.current(), '/app/horses');
      await waitFor(app.current(), 'the offline banner', '[data-slot="offline-banner"] [data-tone="problem"]');
      const same = async () => JSON.stringify(await horseNames(app.current())) === JSON.stringify(online);
      await until('the list from the offline copies', async () => ((await same()) ? true : undefined)).catch(async () =>
        assert.deepEqual(await horseNames(app.current()), online),
      );
      await press(app.current(), '[data-slot="horses-table"] > div:first-child > button');
      await waitFor(app.current(), 'the horse form', '#horse-name');
      await focusOn(app.current(), '#horse-name');
      typeText('Nebbia');
      await fieldShows(app.current(), 'horse-name', 'Nebbia');
      await chooseFromList(app.current(), '#horse-gender', 1);
      await press(app.current(), '#edit-horse-form button[type="submit"]');
      await toastSays(app.current(), 'Horse added successfully');
      assert.match(await rowOf(app.current(), 'Nebbia'), /^temp_/);
      await splashGone(app.current());
      await screenshot(app.current(), 'horses-offline-en');
    } finally {
      await removeRule(down.id);
    }
    await press(app.current(), '[data-slot="offline-banner"] [data-tone="problem"] button');
    const created = await until('the horse on the stand-in', async () => {
      const horses = (await backend('/api/horses', { token })).filter((h: any) => h.name === 'Nebbia');
      return horses.length > 0 ? horses : undefined;
    });
    await new Promise((r) => setTimeout(r, 2000));
    assert.equal((await backend('/api/horses', { token })).filter((h: any) => h.name === 'Nebbia').length, 1);
    assert.equal(created.length, 1);
  });

  test('in German the horses page and home read German', async () => {
    await openPage(app.current(), '/app/horses', { 'pelmora-language': 'de', 'mode-watcher-mode': 'light' });
    await waitForText(app.current(), 'the German title', 'h1', 'Pferde');
    await splashGone(app.current());
    await screenshot(app.current(), 'horses-de');
    await openPage(app.current(), '/app');
    await waitForText(app.current(), 'the German home', '[data-slot="horse-in-evidence"]', 'Pferd im Fokus');
    await splashGone(app.current());
    await screenshot(app.current(), 'home-de');
  });

  test('with the blog feed invalid, a fresh start shows the link to the blog', async () => {
    const bad = await failNext({
      path: '/feeds/blog/en.json',
      status: 200,
      times: 100,
      body: {
        articles: [
          { title: 'Fine', description: '', path: '/blog/fine', imagePath: '/feeds/blog/images/fine.webp' },
          { title: 'Shouting', description: '', path: '/blog/Shouting', imagePath: '/feeds/blog/images/Shouting.webp' },
        ],
      },
    });
    try {
      const restarted = await app.restart();
      await openPage(restarted, '/app', { 'mode-watcher-mode': 'light' });
      await waitForText(restarted, 'the horse in evidence', '[data-slot="horse-in-evidence"]', 'Aurora');
      await waitFor(restarted, 'the blog link card', '[data-slot="blog-carousel"][data-state="link"]');
      await splashGone(restarted);
      await screenshot(restarted, 'home-blog-link-en');
    } finally {
      await removeRule(bad.id);
    }
  });
});
