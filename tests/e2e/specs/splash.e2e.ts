import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, useApp } from '../harness/app.ts';

// Reloads the page with the given local storage, as a later start of the application finds it.
async function reloadWith(app: App, stored: Record<string, string>) {
  await app.execute((entries: Record<string, string>) => {
    localStorage.clear();
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    location.reload();
  }, stored);
  await app.waitUntil(
    async () =>
      app.execute(() => document.readyState === 'complete' && typeof window.__pelmoraSplashStart === 'number'),
    { timeout: 30000, timeoutMsg: 'the page did not load again' },
  );
}

function splashLook(app: App) {
  return app.execute(() => {
    const splash = document.getElementById('app-splash');
    return {
      dark: document.documentElement.classList.contains('splash-dark'),
      background: splash ? getComputedStyle(splash).backgroundColor : null,
    };
  });
}

// A start slow enough for the recovery block cannot be produced from outside now that every first
// screen hands the splash back; the page's closing script is checked with fake timers in
// web/src/app-html.test.ts.
describe('splash', () => {
  const app = useApp();

  test('a stored light theme paints the splash light', async () => {
    await reloadWith(app.current(), { 'mode-watcher-mode': 'light' });
    const look = await splashLook(app.current());
    assert.equal(look.dark, false);
    assert.equal(look.background, 'rgb(255, 255, 255)');
  });

  test('a stored dark theme paints the splash dark from the first frame', async () => {
    await reloadWith(app.current(), { 'mode-watcher-mode': 'dark' });
    const look = await splashLook(app.current());
    // The class is set by the page's head script before the body exists, so the splash is never
    // painted in the light colours first.
    assert.equal(look.dark, true);
    assert.equal(look.background, 'rgb(9, 9, 11)');
    // Let the logo finish drawing itself for the screenshot.
    await new Promise((resolve) => setTimeout(resolve, 1800));
  });
});
