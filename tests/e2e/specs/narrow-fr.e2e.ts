import { describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import { resetBackend, signInNatively } from '../harness/backend.ts';
import { checkLanguageAtNarrowSize } from '../harness/main-screens.ts';
import { openPage } from '../harness/page.ts';

// The main screens in French, the longest of the eleven languages, at 900 x 700: nothing is cut
// off or pushed out of the window, and dates are written as French writes them.
describe('French at 900 x 700', () => {
  const app = useApp();

  test('every main screen keeps its texts readable and its dates in French', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'pelmora-language': 'fr' });
    await signInNatively(app.current());
    await checkLanguageAtNarrowSize(app.current(), 'fr');
  });
});
