import assert from 'node:assert/strict';
import { existsSync, readFileSync, rmSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { type App, paths, screenshot, useApp } from '../harness/app.ts';
import { backend, failNext, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { openPage } from '../harness/page.ts';

// The horse and profile picture services as the horses page uses them in the real window: a
// picture is downloaded once, kept in the application data folder and shown from there; a picture
// the backend does not have leaves the generic picture; and a person without a picture is asked for
// once, not again after a reload while the mark holds.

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

async function openHorses(app: App) {
  await openPage(app, '/app/horses');
  await until('the horses table', async () =>
    (await app.execute(() => document.querySelectorAll('[data-slot="horse-image"]').length > 0)) ? true : undefined,
  );
}

const imageCalls = async (path: string) => (await receivedRequests(path)).map((r) => r.status as number);

describe('horse and profile pictures in the window', () => {
  const app = useApp();
  let seed: any;
  let auroraFile = '';

  before(async () => {
    await resetBackend();
    seed = await backend('/__control/seed');
    await signInNatively(app.current());
    auroraFile = join(paths.appData, 'horse-images', `horse-${seed.horses.aurora}.jpg`);
  });

  test('a horse picture is downloaded once, kept in horse-images and shown from that file', async () => {
    const a = app.current();
    await openHorses(a);
    const aurora = seed.horses.aurora;
    const shown = await until('the picture of Aurora', async () => {
      const src = (await horsePictures(a))[aurora];
      return src && src !== 'loading' ? src : undefined;
    });
    // The shell's local-file address of the kept copy, with its modification time against stale copies.
    const address = new URL(shown);
    assert.equal(address.hostname, '127.0.0.1');
    assert.ok(decodeURIComponent(address.pathname).endsWith(`/horse-images/horse-${aurora}.jpg`), shown);
    assert.ok(Math.abs(Number(address.searchParams.get('v')) - statSync(auroraFile).mtimeMs) < 1000, shown);
    assert.ok(readFileSync(auroraFile).length > 0);
    assert.deepEqual(await imageCalls(`/api/horses/${aurora}/image`), [200]);
    // Horses whose list entry has no picture keep the generic one and cost no request.
    for (const horse of ['brisko']) {
      assert.equal((await horsePictures(a))[seed.horses[horse]], 'icon', horse);
      assert.deepEqual(await imageCalls(`/api/horses/${seed.horses[horse]}/image`), [], horse);
    }
    await screenshot(a, 'picture-services-downloaded');

    await openHorses(a);
    await until('the kept picture after a reload', async () =>
      (await horsePictures(a))[aurora]?.includes(`horse-${aurora}.jpg`) ? true : undefined,
    );
    assert.deepEqual(await imageCalls(`/api/horses/${aurora}/image`), [200], 'the kept copy is shown without a request');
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

  test('a person without a picture is asked for once, and not again after a reload while marked', async () => {
    const a = app.current();
    const lena = seed.accounts.lena.userId;
    const path = `/api/users/${lena}/profile-image`;
    // Lena manages Cometa, which is shared with the demo rider: her chip is on Cometa's row.
    await until('the request for Lena', async () => ((await imageCalls(path)).length > 0 ? true : undefined));
    assert.deepEqual(await imageCalls(path), [404]);
    const marks = JSON.parse((await a.execute((key: string) => localStorage.getItem(key), MISSING_KEY)) as string);
    assert.ok(marks[`user-${lena}`] > Date.now(), JSON.stringify(marks));
    const chip = () =>
      a.execute(() => {
        const chip = [...document.querySelectorAll('[data-slot="user-chip"]')].find((c) => c.textContent?.includes('Lena'));
        return chip ? { picture: !!chip.querySelector('img'), initials: chip.querySelector('[data-slot="avatar-fallback"]')?.textContent?.trim() } : null;
      });
    assert.deepEqual(await chip(), { picture: false, initials: 'LM' });

    await openHorses(a);
    await until('Lena\'s chip after the reload', async () => ((await chip()) ? true : undefined));
    await new Promise((r) => setTimeout(r, 1500));
    assert.deepEqual(await imageCalls(path), [404]);
    assert.deepEqual(await chip(), { picture: false, initials: 'LM' });
  });
});
