import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { type App, paths, screenshot, useApp } from '../harness/app.ts';
import { backend, failNext, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { openPage } from '../harness/page.ts';

// The horse and profile picture services as the horses page and its top bar use them in the real
// window: a picture is downloaded once, kept in the application data folder and shown from there; a
// picture the backend answers 404 for leaves the generic picture; and a person without a picture is
// asked for once, not again after a reload while the mark holds.

const MISSING_KEY = 'pelmora-missing-images';

// What the horse pictures of the page show: per horse id, the picture's address or "icon".
async function horsePictures(app: App): Promise<Record<string, string>> {
  return app.execute(() => {
    const shown: Record<string, string> = {};
    for (const frame of document.querySelectorAll<HTMLElement>('[data-slot="horse-image"]')) {
      const id = frame.closest<HTMLElement>('[data-horse-id]')?.dataset.horseId;
      const img = frame.querySelector('img');
      if (id) shown[id] = img && img.complete && img.naturalWidth > 0 ? img.src : frame.querySelector('svg') ? 'icon' : 'loading';
    }
    return shown;
  }) as Promise<Record<string, string>>;
}

// The top bar's picture of the signed-in person: its address, "icon" or "loading".
async function avatar(app: App): Promise<string | null> {
  return app.execute(() => {
    const frame = document.querySelector('[data-slot="editable-avatar"]');
    if (!frame) return null;
    const img = frame.querySelector('img');
    if (img) return img.complete && img.naturalWidth > 0 ? img.src : 'loading';
    return frame.querySelector('[data-slot="editable-avatar-loading"]') ? 'loading' : 'icon';
  }) as Promise<string | null>;
}

async function openHorses(app: App) {
  await openPage(app, '/app/horses');
  await until('the horses table', async () =>
    (await app.execute(() => document.getElementById('app-splash') === null && document.querySelectorAll('[data-slot="horse-image"]').length > 0))
      ? true
      : undefined,
  );
}

// The statuses of the page's GET requests of a picture address, in order.
const imageCalls = async (path: string) =>
  (await receivedRequests(path)).filter((r) => r.method === 'GET').map((r) => r.status as number);
const shownAddress = (what: string, probe: () => Promise<string | null | undefined>) =>
  until(what, async () => {
    const src = await probe();
    return src?.startsWith('http') ? src : undefined;
  });

describe('horse and profile pictures in the window', () => {
  const app = useApp();
  let seed: any;
  let token = '';
  let auroraFile = '';

  before(async () => {
    await resetBackend();
    seed = await backend('/__control/seed');
    token = (await signInNatively(app.current())).session.token;
    auroraFile = join(paths.appData, 'horse-images', `horse-${seed.horses.aurora}.jpg`);
  });

  test('a horse picture and the profile picture are downloaded once, kept and shown from their files', async () => {
    const a = app.current();
    await openHorses(a);
    const aurora = seed.horses.aurora;
    const demo = seed.accounts.demo.userId;
    const shown = await shownAddress('the picture of Aurora', async () => (await horsePictures(a))[aurora]);
    // The shell's local-file address of the kept copy, with its modification time against stale copies.
    const address = new URL(shown);
    assert.equal(address.hostname, '127.0.0.1');
    assert.ok(decodeURIComponent(address.pathname).endsWith(`/horse-images/horse-${aurora}.jpg`), shown);
    assert.ok(Math.abs(Number(address.searchParams.get('v')) - statSync(auroraFile).mtimeMs) < 1000, shown);
    assert.ok(readFileSync(auroraFile).length > 0);
    assert.deepEqual(await imageCalls(`/api/horses/${aurora}/image`), [200]);
    const own = await shownAddress('the top bar picture', () => avatar(a));
    assert.ok(decodeURIComponent(new URL(own).pathname).endsWith(`/profile-images/user-${demo}.jpg`), own);
    assert.ok(readFileSync(join(paths.appData, 'profile-images', `user-${demo}.jpg`)).length > 0);
    assert.deepEqual(await imageCalls(`/api/users/${demo}/profile-image`), [200]);
    // A horse whose list entry has no picture keeps the generic one and costs no request.
    assert.equal((await horsePictures(a))[seed.horses.brisko], 'icon');
    assert.deepEqual(await imageCalls(`/api/horses/${seed.horses.brisko}/image`), []);
    await screenshot(a, 'picture-services-downloaded');

    await openHorses(a);
    await shownAddress('the kept pictures after a reload', async () => ((await avatar(a)) ? (await horsePictures(a))[aurora] : undefined));
    assert.ok((await horsePictures(a))[aurora]!.includes(`horse-${aurora}.jpg`));
    assert.deepEqual(await imageCalls(`/api/horses/${aurora}/image`), [200], 'the kept copy is shown without a request');
    assert.deepEqual(await imageCalls(`/api/users/${demo}/profile-image`), [200]);
  });

  test('a picture the backend answers 404 for leaves the generic horse picture', async () => {
    const a = app.current();
    const aurora = seed.horses.aurora;
    rmSync(auroraFile);
    await failNext({ path: `/api/horses/${aurora}/image`, status: 404, times: 1 });
    await openHorses(a);
    await until('the 404 of Aurora', async () => ((await imageCalls(`/api/horses/${aurora}/image`)).length === 2 ? true : undefined));
    await until('the generic picture of Aurora', async () => ((await horsePictures(a))[aurora] === 'icon' ? true : undefined));
    assert.deepEqual(await imageCalls(`/api/horses/${aurora}/image`), [200, 404]);
    assert.equal(existsSync(auroraFile), false);
    await screenshot(a, 'picture-services-not-found');
  });

  test('a person without a picture is asked for once, shows the generic picture, and is not asked again after a reload', async () => {
    const a = app.current();
    const demo = seed.accounts.demo.userId;
    const path = `/api/users/${demo}/profile-image`;
    await backend(path, { method: 'DELETE', token });
    rmSync(join(paths.appData, 'profile-images', `user-${demo}.jpg`));
    await openHorses(a);
    await until('the 404 of the profile picture', async () => ((await imageCalls(path)).length === 2 ? true : undefined));
    await until('the generic profile picture', async () => ((await avatar(a)) === 'icon' ? true : undefined));
    assert.deepEqual(await imageCalls(path), [200, 404]);
    const marks = JSON.parse((await a.execute((key: string) => localStorage.getItem(key), MISSING_KEY)) as string);
    assert.ok(marks[`user-${demo}`] > Date.now(), JSON.stringify(marks));
    await screenshot(a, 'picture-services-no-profile-picture');

    await openHorses(a);
    await until('the generic profile picture after the reload', async () => ((await avatar(a)) === 'icon' ? true : undefined));
    await new Promise((r) => setTimeout(r, 1500));
    assert.deepEqual(await imageCalls(path), [200, 404], 'no second request while the picture is marked missing');
  });
});
