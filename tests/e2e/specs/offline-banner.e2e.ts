import assert from 'node:assert/strict';
import { after, describe, test } from 'node:test';

import { screenshot, useApp, type App } from '../harness/app.ts';
import { failNext, removeRule, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { splashGone } from '../harness/screen.ts';

// The red banner at the bottom of every screen when the backend is out of reach, saying why, and
// its Retry button.

const SERVER_DOWN =
  "Pelmora can't be reached right now. Your connection is fine: the problem is on our side, and what you change is sent as soon as it's back.";
const NO_INTERNET =
  "You're on a network, but it isn't reaching the internet. Check your Wi-Fi or mobile data: what you change is sent when the connection is back.";
const PROBLEM = '[data-slot="offline-banner"] [data-tone="problem"]';

// The problem strip's text and how it sits in the window, or null when it is not shown (yet).
const problemStrip = (app: App) =>
  app.execute((selector: string) => {
    const strip = document.querySelector(selector);
    // Measured once the strip has slid in.
    if (!strip || strip.getAnimations().length > 0) return null;
    const box = strip.getBoundingClientRect();
    const button = strip.querySelector('button')?.getBoundingClientRect();
    return {
      text: strip.querySelector('p')?.textContent?.trim(),
      button: strip.querySelector('button')?.textContent?.trim(),
      atBottom: Math.abs(box.bottom - window.innerHeight) < 1,
      fullWidth: Math.abs(box.width - window.innerWidth) < 1,
      overflows: strip.scrollWidth > strip.clientWidth || document.documentElement.scrollWidth > window.innerWidth,
      buttonInside: !!button && button.right <= box.right && button.bottom <= box.bottom && button.top >= box.top,
    };
  }, PROBLEM) as Promise<null | Record<string, unknown>>;

const stripSays = (app: App, text: string) =>
  until(`the banner saying "${text.slice(0, 30)}…"`, async () => {
    const strip = await problemStrip(app);
    return strip?.text === text ? strip : undefined;
  });

// The banner is in the page from the start, under the splash; the screenshots wait for the splash
// to fade out.

describe('offline banner', () => {
  const app = useApp();
  after(async () => {
    await resetBackend().catch(() => {});
  });

  test('a backend whose health fails while the internet answers shows the server-down banner; Retry clears it', async () => {
    await resetBackend();
    await signInNatively(app.current());
    const { id } = await failNext({ path: '/api/health', status: 503, times: 1000 });
    await openPage(app.current(), '/app');

    const strip = await stripSays(app.current(), SERVER_DOWN);
    assert.deepEqual(strip, { text: SERVER_DOWN, button: 'Retry', atBottom: true, fullWidth: true, overflows: false, buttonInside: true });
    await splashGone(app.current());
    await screenshot(app.current(), 'offline-banner-server-down');

    await removeRule(id);
    // The banner checks again every few seconds by itself, so it may be gone before the click.
    await clickOn(app.current(), `${PROBLEM} button`).catch((error: Error) => {
      if (!error.message.startsWith('nothing matches')) throw error;
    });
    await until('the banner to go', async () =>
      (await app.current().execute((selector: string) => document.querySelector(selector) === null, PROBLEM)) ? true : undefined,
    );
  });

  test('with the internet probes failing too, the banner says the internet is not reached', async () => {
    await failNext({ path: '/api/health', status: 503, times: 1000 });
    await failNext({ path: '/probes/*', close: true, times: 1000 });
    await openPage(app.current(), '/app');
    const strip = await stripSays(app.current(), NO_INTERNET);
    assert.equal(strip.overflows, false);
    await splashGone(app.current());
    await screenshot(app.current(), 'offline-banner-no-internet');
  });
});
