import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { screenshot, useApp } from '../harness/app.ts';
import { origin, until } from '../harness/backend.ts';
import { nextOpenedUrl, openedUrls } from '../harness/browser.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { assertNothingCut, cutTexts, useNarrowWindow, type Cut } from '../harness/main-screens.ts';
import { openPage } from '../harness/page.ts';
import { splashGone } from '../harness/screen.ts';

// What a new user meets first, on a fresh profile: the sign-in form, the terms and the privacy
// policy it points to, and the two pages before the application in the longest languages at the
// narrowest window.

// The page disables its fields and button while it is busy.
const USABLE_FORM = '[data-slot="sign-in-form"] #identifier:not([disabled]), [data-slot="sign-in-submit"]:not([disabled])';

describe('the first start', () => {
  const app = useApp();

  test('a fresh profile gets the sign-in form, with nothing over it', async () => {
    const page = app.current();
    await splashGone(page);
    await until('the form to take input', async () =>
      (await page.execute((s: string) => document.querySelectorAll(s).length === 2, USABLE_FORM)) ? true : undefined,
    );
    // What the page sees at its centre is the form's card, not the splash.
    const top = await page.execute(() => document.elementFromPoint(innerWidth / 2, innerHeight / 2)?.closest('[data-slot="auth-card"]') !== null);
    assert.equal(top, true);
    await screenshot(page, 'first-start-sign-in');
  });

  test('"Terms of Service" and "Privacy Policy" open the maker\'s pages in the system browser', async () => {
    const page = app.current();
    const seen = openedUrls().length;
    await clickOn(page, '[data-slot="terms-link"]');
    assert.equal(await nextOpenedUrl(seen, 'the terms to open'), `${origin}/terms-conditions`);
    // From the keyboard as well: the link takes the focus and Enter opens it.
    await page.execute(() => (document.querySelector('[data-slot="privacy-link"]') as HTMLElement).focus());
    pressKey('Return');
    assert.equal(await nextOpenedUrl(seen + 1, 'the privacy policy to open'), `${origin}/privacy-policy`);
    // The application stays where it was.
    assert.equal(await page.execute(() => location.pathname + location.hash), '/');
  });

  test('the sign-in and sign-up pages keep their texts readable at 900 x 700', async () => {
    const page = app.current();
    await useNarrowWindow(page);
    const problems: Record<string, Cut[]> = {};
    for (const language of ['fr', 'de', 'pl']) {
      for (const [name, path, ready] of [
        ['sign-in', '/', '[data-slot="sign-in-form"]'],
        ['sign-up', '/signup', '[data-slot="sign-up-form"]'],
      ] as const) {
        await openPage(page, path, { 'pelmora-language': language, 'mode-watcher-mode': 'light' });
        await until(ready, async () => ((await page.execute((s: string) => document.querySelector(s) !== null, ready)) ? true : undefined));
        await splashGone(page);
        const cuts = await cutTexts(page);
        if (cuts.length > 0) problems[`${language} ${name}`] = cuts;
        await screenshot(page, `narrow-${language}-${name}`);
      }
    }
    assertNothingCut(problems);
  });
});
