import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { checkLanguageAtNarrowSize, cutTexts } from '../harness/main-screens.ts';
import { openPage } from '../harness/page.ts';

// The main screens in German, whose long compound words are the first to break a layout, at
// 900 x 700: nothing is cut off or pushed out of the window, and dates are written as German
// writes them.
describe('German at 900 x 700', () => {
  const app = useApp();

  test('every main screen keeps its texts readable and its dates in German', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'pelmora-language': 'de' });
    await signInNatively(app.current());
    await checkLanguageAtNarrowSize(app.current(), 'de');
  });

  test('at 1280 px, where the top bar\'s buttons show their names, the trail shows its date whole', async () => {
    const page = app.current();
    await page.setWindowSize(1280, 900);
    const seed = await backend('/__control/seed');
    await openPage(page, `/app/analyses/${seed.analyses.auroraSound}`);
    await until('the result', async () => ((await page.execute(() => !!document.querySelector('[data-slot="video-player"]'))) ? true : undefined));
    const current = await page.execute(() => {
      const link = [...document.querySelectorAll('[data-slot="breadcrumb-link"]')].at(-1) as HTMLElement;
      return { text: link.innerText, whole: link.scrollWidth <= link.clientWidth };
    });
    assert.deepEqual(current, { text: current.text, whole: true });
    assert.match(current.text, /^\d{2}\.\d{2}\.\d{4}, \d{2}:\d{2}$/);
    assert.deepEqual(await cutTexts(page), []);
    await screenshot(page, 'wide-de-result');
  });
});
