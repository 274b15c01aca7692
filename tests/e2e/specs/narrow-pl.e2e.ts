import { describe, test } from 'node:test';

import { useApp } from '../harness/app.ts';
import { resetBackend, signInNatively } from '../harness/backend.ts';
import { checkLanguageAtNarrowSize } from '../harness/main-screens.ts';
import { openPage } from '../harness/page.ts';

// The main screens in Polish, with its own date style, at 900 x 700: nothing is cut off or
// pushed out of the window, and dates are written as Polish writes them.
describe('Polish at 900 x 700', () => {
  const app = useApp();

  test('every main screen keeps its texts readable and its dates in Polish', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'pelmora-language': 'pl' });
    await signInNatively(app.current());
    await checkLanguageAtNarrowSize(app.current(), 'pl');
  });
});
