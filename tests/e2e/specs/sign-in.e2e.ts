import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { launchAgain, screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, until } from '../harness/backend.ts';
import { browserText, closeBrowser, nextOpenedUrl, openedUrls, openInBrowser } from '../harness/browser.ts';
import { clickOn, fillIn } from '../harness/input.ts';
import { hasLoopbackServers, openPage, registerAccount, settlesOn, shows, signInWith, signOut, where } from '../harness/sign-in-pages.ts';

// Signing in, in the real window against the stand-in: password and user-name sign-in, the resend
// button of an unverified account, Google and Apple through the browser and the loopback servers,
// and shared-analysis links from a second launch. The account pages around it are in
// account-pages.e2e.ts.

const SHARE_TOKEN = '0123456789abcdef'.repeat(4);

describe('sign-in', () => {
  const app = useApp();

  test('a wrong password shows its message, the right one opens the application', async () => {
    await resetBackend();
    const demo = await backend('/__control/demo');
    await openPage(app.current(), '/');
    await signInWith(app.current(), demo.email, 'not-the-password');
    await shows(app.current(), '[data-slot="sign-in-error"]', 'Invalid username or password.');
    await screenshot(app.current(), 'sign-in-wrong-password');
    await settlesOn(app.current(), '/', '[data-slot="sign-in-submit"]:not([disabled])');

    await fillIn(app.current(), '#password', demo.password);
    await clickOn(app.current(), '[data-slot="sign-in-submit"]');
    await settlesOn(app.current(), '/app');
  });

  test('a user name signs in too', async () => {
    const demo = await backend('/__control/demo');
    await signOut(app.current());
    await screenshot(app.current(), 'sign-in-page');
    await signInWith(app.current(), demo.username, demo.password);
    await settlesOn(app.current(), '/app');
    await signOut(app.current());
  });

  test('an unverified account gets the resend button and its countdown', async () => {
    const { email, password } = await registerAccount('unverified1');
    await signInWith(app.current(), email, password);
    await shows(app.current(), '[data-slot="sign-in-error"]', 'Please verify your email before logging in. Check your inbox.');
    await clickOn(app.current(), '[data-slot="resend-verification"]');
    // Right after the registration's own e-mail the backend asks to wait: either way a countdown.
    const label = await shows(app.current(), '[data-slot="resend-verification"]', /^Resend verification email \(\d+s\)$/);
    const seconds = Number(/\((\d+)s\)/.exec(label)![1]);
    assert.ok(seconds > 0 && seconds <= 60, label);
    assert.equal(await app.current().execute(() => (document.querySelector('[data-slot="resend-verification"]') as HTMLButtonElement).disabled), true);
    await shows(app.current(), '[data-slot="resend-verification"]', `(${seconds - 2}s)`);
  });

  test('a second launch with a shared-analysis link opens it; one digit short does nothing', async () => {
    await openPage(app.current(), '/');
    await settlesOn(app.current(), '/', '[data-slot="sign-in-form"]');
    assert.equal(await launchAgain([`pelmora://shared-analysis?token=${SHARE_TOKEN.slice(1)}`]), 0);
    await new Promise((r) => setTimeout(r, 1500));
    assert.equal(await where(app.current()), '/');

    assert.equal(await launchAgain([`pelmora://shared-analysis?token=${SHARE_TOKEN}`]), 0);
    // The page takes the token and removes it from the address at once.
    await settlesOn(app.current(), '/shared-analysis', '[data-slot="shared-analysis-page"]');
  });

  // The loopback page closes its window after a moment; the loopback servers come with the native
  // sign-in commands, and without them these cases are skipped.
  async function throughTheBrowser(provider: 'Google' | 'Apple') {
    const seen = openedUrls().length;
    await settlesOn(app.current(), '/', '[data-slot="provider-button"]:not([disabled])');
    await clickOn(app.current(), `[data-provider="${provider}"]`);
    const url = await nextOpenedUrl(seen);
    const browser = await openInBrowser(url);
    try {
      await until('the loopback page', async () => ((await browserText(browser)).includes('Login Successful') ? true : undefined));
      await browser.saveScreenshot(`screenshots/${provider.toLowerCase()}-loopback-page.png`).catch(() => {});
    } finally {
      await closeBrowser(browser);
    }
    return url;
  }

  test('Google for a new account ends on /set-username and then /app', async (t) => {
    if (!(await hasLoopbackServers(app.current()))) return t.skip('the loopback sign-in servers are not built in');
    await backend('/__control/providers/google', {
      body: { identity: { sub: 'google-new-1', email: 'new.rider@gmail.test', emailVerified: true, firstName: 'New', lastName: 'Rider' } },
    });
    await openPage(app.current(), '/');
    const url = await throughTheBrowser('Google');
    assert.match(url, /\/providers\/google\/o\/oauth2\/v2\/auth\?.*code_challenge_method=S256/);
    await settlesOn(app.current(), '/set-username', '[data-slot="set-username-form"]');
    await screenshot(app.current(), 'set-username');
    await fillIn(app.current(), '#username', 'NewRider');
    await clickOn(app.current(), '[data-slot="set-username-submit"]');
    await settlesOn(app.current(), '/app');
    const [login] = await until('the external sign-in', async () => {
      const found = (await backend('/__control/requests?path=%2Fapi%2Fusers%2Fset-username')).requests;
      return found.length ? found : undefined;
    });
    assert.deepEqual(login.body, { username: 'newrider' });
    await signOut(app.current());
  });

  test('Apple ends on /app', async (t) => {
    if (!(await hasLoopbackServers(app.current()))) return t.skip('the loopback sign-in servers are not built in');
    await openPage(app.current(), '/');
    await throughTheBrowser('Apple');
    await settlesOn(app.current(), '/app');
    await signOut(app.current());
  });
});
