import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, lastSeen, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { pressKey, typeText } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { focusOn, splashGone, textOf, toastSays } from '../harness/screen.ts';

// The Add Horse form as a new user fills it in, in the real window against the stand-in: errors
// that go as soon as their field is right, a name of blanks, the name's limit, and a name with an
// emoji drawn in colour in the list.

const present = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s) !== null, selector) as Promise<boolean>;
const waitFor = (app: App, selector: string) =>
  until(selector, async () => ((await present(app, selector)) ? true : undefined));
const gone = (app: App, selector: string) =>
  until(`${selector} to go`, async () => ((await present(app, selector)) ? undefined : true));
const value = (app: App, selector: string) =>
  app.execute((s: string) => (document.querySelector(s) as HTMLInputElement).value, selector) as Promise<string>;

// The dialog zooms in while the test display draws slowly: fields are typed into from the keyboard
// (see focusOn).
async function typeInto(app: App, selector: string, text: string) {
  await focusOn(app, selector);
  pressKey('ctrl+a');
  pressKey('BackSpace');
  typeText(text);
  await until(`${selector} to take the keys`, async () => ((await value(app, selector)).length > 0 ? true : undefined), 10_000);
}
const save = (app: App) => app.execute(() => (document.querySelector('#edit-horse-form button[type="submit"]') as HTMLElement).click());

async function chooseGender(app: App) {
  await focusOn(app, '#horse-gender');
  pressKey('Return');
  await waitFor(app, '[role="listbox"] [role="option"][data-highlighted]');
  pressKey('Return');
  await until('a gender', async () => ((await textOf(app, '#horse-gender'))?.includes('Stallion') ? true : undefined));
}

async function openForm(app: App) {
  await openPage(app, '/app/horses');
  await waitFor(app, '[data-slot="horses-table"] tbody tr[data-horse-id]');
  await splashGone(app);
  await app.execute(() => (document.querySelector('[data-slot="horses-table"] > div:first-child > button') as HTMLElement).click());
  await waitFor(app, '#horse-name');
}

// Whether `text` drawn in the font of `selector` has coloured pixels: a colour emoji font draws the
// horse brown, a missing glyph is an outline box in the text's own colour.
const drawnInColour = (app: App, selector: string, text: string) =>
  app.execute(
    (s: string, text: string) => {
      const element = document.querySelector(s) as HTMLElement;
      const canvas = document.createElement('canvas');
      canvas.width = 64;
      canvas.height = 64;
      const context = canvas.getContext('2d')!;
      context.font = `40px ${getComputedStyle(element).fontFamily}`;
      context.fillStyle = '#000';
      context.fillText(text, 4, 48);
      const pixels = context.getImageData(0, 0, 64, 64).data;
      for (let i = 0; i < pixels.length; i += 4) {
        const [r, g, b, a] = [pixels[i]!, pixels[i + 1]!, pixels[i + 2]!, pixels[i + 3]!];
        if (a > 128 && Math.max(r, g, b) - Math.min(r, g, b) > 40) return true;
      }
      return false;
    },
    selector,
    text,
  ) as Promise<boolean>;

describe('the Add Horse form', () => {
  const app = useApp();
  let token = '';
  before(async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    ({
      session: { token },
    } = await signInNatively(app.current()));
  });
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('an error goes as soon as its field is right', async () => {
    const page = app.current();
    await openForm(page);
    save(page);
    await waitFor(page, '[data-error="name"]');
    await waitFor(page, '[data-error="gender"]');
    await screenshot(page, 'horse-form-errors');
    await typeInto(page, '#horse-name', 'Zefiro');
    await gone(page, '[data-error="name"]');
    assert.equal(await present(page, '[data-error="gender"]'), true);
    await chooseGender(page);
    await gone(page, '[data-error="gender"]');
  });

  test('a name of blanks is refused under the field, before any request', async () => {
    const page = app.current();
    const seen = await lastSeen('/api/horses');
    await typeInto(page, '#horse-name', '   ');
    save(page);
    await until('the name error', async () => ((await textOf(page, '[data-error="name"]')) === 'Name is required' ? true : undefined));
    assert.deepEqual((await requestsSince('/api/horses', seen)).filter((r) => r.method === 'POST'), []);
    assert.equal(await present(page, '[data-sonner-toast]'), false);
  });

  test('typing past the name\'s limit says where the limit is', async () => {
    const page = app.current();
    await typeInto(page, '#horse-name', 'Aurora Borealis of the Northern Meadows and the Quiet Valley Farm');
    await until('the name to stop at 60', async () => ((await value(page, '#horse-name')).length === 60 ? true : undefined));
    assert.equal(await textOf(page, '[data-limit="horse-name"]'), 'At most 60 characters.');
    await screenshot(page, 'horse-form-name-limit');
  });

  test('a horse named with an emoji is saved and drawn in colour', async () => {
    const page = app.current();
    // xdotool types the emoji through a spare key mapping, as an input method would. On a busy
    // display the web view may read that key after xdotool has already put the mapping back, so
    // the keys are typed again until the field holds the name.
    for (let attempt = 1; ; attempt++) {
      await typeInto(page, '#horse-name', 'Stella 🐴');
      const typed = await until('the emoji in the field', async () => ((await value(page, '#horse-name')) === 'Stella 🐴' ? true : undefined), 5_000).catch((error) => {
        if (attempt === 3) throw error;
        return false;
      });
      if (typed) break;
    }
    save(page);
    await toastSays(page, 'Horse added successfully');
    const horses = (await backend('/api/horses', { token })) as { horseId: string; name: string }[];
    const stella = horses.find((horse) => horse.name === 'Stella 🐴');
    assert.ok(stella, 'the horse is stored with its emoji');
    const cell = `[data-horse-id="${stella.horseId}"] td:nth-child(2)`;
    await waitFor(page, cell);
    assert.equal(await drawnInColour(page, cell, '🐴'), true);
    await screenshot(page, 'horse-form-emoji-in-list');
  });
});
