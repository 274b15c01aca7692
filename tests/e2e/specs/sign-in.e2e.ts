import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, invoke, launchAgain, screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, until } from '../harness/backend.ts';
import { browserText, closeBrowser, nextOpenedUrl, openedUrls, openInBrowser } from '../harness/browser.ts';
import { clickOn, fillIn } from '../harness/input.ts';

// Signing in and the account pages around it, in the real window against the stand-in: password
// and user-name sign-in, the resend button of an unverified account, registration with its
// verification link, a password reset, Google and Apple through the browser and the loopback
// servers, and shared-analysis links from a second launch.

const SHARE_TOKEN = '0123456789abcdef'.repeat(4);

async function openPage(app: App, path: string, language?: string) {
  await app.execute(
    (path: string, language: string | null) => {
      if (language) localStorage.setItem('pelmora-language', language);
      (window as any).__e2eOldPage = true;
      location.assign(path);
    },
    path,
    language ?? null,
  );
  await app.waitUntil(async () => app.execute(() => !(window as any).__e2eOldPage && document.readyState === 'complete'), {
    timeout: 30000,
    timeoutMsg: `${path} did not load`,
  });
  // Each new page boots behind the splash, which would take the first clicks.
  await until('the splash to go', async () => ((await app.execute(() => document.getElementById('app-splash') === null)) ? true : undefined));
}

const where = (app: App) => app.execute(() => location.pathname + location.search) as Promise<string>;

async function settlesOn(app: App, path: string, selector = 'body') {
  await until(`${path} with ${selector}`, async () =>
    (await where(app)) === path && (await app.execute((s: string) => document.querySelector(s) !== null, selector)) ? true : undefined,
  );
}

const textOf = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector) as Promise<string | null>;

async function shows(app: App, selector: string, expected: RegExp | string) {
  return until(`${selector} to show ${expected}`, async () => {
    const text = await textOf(app, selector);
    if (text === null) return undefined;
    return (typeof expected === 'string' ? text.includes(expected) : expected.test(text)) ? text : undefined;
  });
}

async function signInWith(app: App, identifier: string, password: string) {
  await until('the sign-in form', async () =>
    (await app.execute(() => document.querySelector('[data-slot="sign-in-submit"]:not([disabled])') !== null)) ? true : undefined,
  );
  await fillIn(app, '#identifier', identifier);
  await fillIn(app, '#password', password);
  await clickOn(app, '[data-slot="sign-in-submit"]');
}

async function signOut(app: App) {
  await openPage(app, '/resetpassword/logout');
  await settlesOn(app, '/', '[data-slot="sign-in-form"]');
}

// The e-mails of the stand-in's outbox: the link of the newest one of a kind, as the path and
// query the application opens.
async function mailedLink(to: string, kind: string): Promise<string> {
  const mail = await until(`a ${kind} e-mail to ${to}`, async () => {
    const { emails } = await backend(`/__control/outbox?to=${encodeURIComponent(to)}&kind=${kind}`);
    return emails?.length ? emails.at(-1) : undefined;
  });
  const link = new URL(mail.link);
  return link.pathname + link.search;
}

async function registerAccount(name: string) {
  const email = `${name}@pelmora.test`;
  const password = 'Canter#2024';
  await backend('/api/register', { body: { username: name, email, password, firstName: 'Test', lastName: 'Rider' } });
  return { email, password };
}


// The loopback servers come with the native sign-in commands; without them the browser cases wait.
async function hasLoopbackServers(app: App): Promise<boolean> {
  const answer = await invoke(app, 'start_google_oauth_server', { state: 'probe' });
  return answer.ok;
}

describe('sign-in and account pages', () => {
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

  test('sign-up, the verification link, "Email Verified" and the return to the sign-in page', async () => {
    await openPage(app.current(), '/signup');
    await settlesOn(app.current(), '/signup', '[data-slot="sign-up-form"]');
    await clickOn(app.current(), '[data-slot="sign-up-submit"]');
    await shows(app.current(), '[data-slot="sign-up-form"]', 'You must accept the Terms of Service and Privacy Policy to continue');
    await screenshot(app.current(), 'sign-up-errors');

    await fillIn(app.current(), '#first-name', 'Nora');
    await fillIn(app.current(), '#last-name', 'Field');
    await fillIn(app.current(), '#username', 'nora');
    await fillIn(app.current(), '#email', 'nora@pelmora.test');
    await fillIn(app.current(), '#password', 'Gallop#2024');
    await fillIn(app.current(), '#confirm-password', 'Gallop#2024');
    await clickOn(app.current(), '#terms');
    await screenshot(app.current(), 'sign-up-filled');
    await clickOn(app.current(), '[data-slot="sign-up-submit"]');
    await settlesOn(app.current(), '/signup/email?email=nora%40pelmora.test', '[data-slot="verification-sent"]');
    await shows(app.current(), '[data-slot="verification-sent"]', 'We have sent a verification email to nora@pelmora.test.');
    await screenshot(app.current(), 'sign-up-email-sent');

    await openPage(app.current(), await mailedLink('nora@pelmora.test', 'verify-email'));
    await shows(app.current(), '[data-slot="auth-card"] h1', 'Email Verified');
    await screenshot(app.current(), 'email-verified');
    await settlesOn(app.current(), '/?email_verified=true', '[data-slot="sign-in-form"]');

    await signInWith(app.current(), 'nora', 'Gallop#2024');
    await settlesOn(app.current(), '/app');
    await signOut(app.current());
  });

  test('a used verification link shows the failure view', async () => {
    const { emails } = await backend('/__control/outbox?to=nora%40pelmora.test&kind=verify-email');
    const link = new URL(emails.at(-1).link);
    await openPage(app.current(), link.pathname + link.search);
    await shows(app.current(), '[data-slot="auth-card"] h1', 'Email Verification Failed');
    await screenshot(app.current(), 'email-verification-failed');
  });

  test('a password reset, then a sign-in with the new password', async () => {
    await openPage(app.current(), '/resetpassword');
    await settlesOn(app.current(), '/resetpassword', '[data-slot="reset-request-form"]');
    await screenshot(app.current(), 'reset-request');
    await fillIn(app.current(), '#email', 'nora@pelmora.test');
    await clickOn(app.current(), '[data-slot="reset-request-submit"]');
    await shows(app.current(), '[data-slot="reset-sent"]', "We've sent a password reset link to nora@pelmora.test");
    await screenshot(app.current(), 'reset-sent');

    await openPage(app.current(), await mailedLink('nora@pelmora.test', 'password-reset'));
    await until('the new-password form', async () =>
      (await app.current().execute(() => document.querySelector('[data-slot="reset-confirm-form"]') !== null)) ? true : undefined,
    );
    assert.match(await where(app.current()), /^\/resetpassword\/confirm\?token=/);
    await fillIn(app.current(), '#new-password', 'Trot&Canter9');
    await fillIn(app.current(), '#confirm-password', 'Trot&Canter9');
    await screenshot(app.current(), 'reset-confirm');
    await clickOn(app.current(), '[data-slot="reset-confirm-submit"]');
    await settlesOn(app.current(), '/', '[data-slot="sign-in-form"]');

    await signInWith(app.current(), 'nora@pelmora.test', 'Gallop#2024');
    await shows(app.current(), '[data-slot="sign-in-error"]', 'Invalid username or password.');
    await signInWith(app.current(), 'nora@pelmora.test', 'Trot&Canter9');
    await settlesOn(app.current(), '/app');
    await signOut(app.current());
  });

  test('a second launch with a shared-analysis link opens it; one digit short does nothing', async () => {
    await openPage(app.current(), '/');
    await settlesOn(app.current(), '/', '[data-slot="sign-in-form"]');
    assert.equal(await launchAgain([`pelmora://shared-analysis?token=${SHARE_TOKEN.slice(1)}`]), 0);
    await new Promise((r) => setTimeout(r, 1500));
    assert.equal(await where(app.current()), '/');

    assert.equal(await launchAgain([`pelmora://shared-analysis?token=${SHARE_TOKEN}`]), 0);
    await settlesOn(app.current(), `/shared-analysis?token=${SHARE_TOKEN}`);
  });

  test('the account pages in German', async () => {
    await openPage(app.current(), '/', 'de');
    await shows(app.current(), '[data-slot="auth-card"] h1', 'Bei Pelmora anmelden');
    await screenshot(app.current(), 'de-sign-in');
    for (const [path, name] of [
      ['/signup', 'de-sign-up'],
      ['/signup/email?email=nora%40pelmora.test', 'de-sign-up-email'],
      ['/resetpassword', 'de-reset-request'],
      ['/resetpassword/confirm?token=x', 'de-reset-confirm'],
      ['/verify-email', 'de-verify-email'],
    ]) {
      await openPage(app.current(), path);
      await until(`${path} drawn`, async () => ((await textOf(app.current(), '[data-slot="auth-card"] h1')) ? true : undefined));
      await screenshot(app.current(), name);
    }
    await openPage(app.current(), '/', 'en');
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
