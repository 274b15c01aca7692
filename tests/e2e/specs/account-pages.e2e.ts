import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, until } from '../harness/backend.ts';
import { clickOn, fillIn } from '../harness/input.ts';
import { mailedLink, openPage, settlesOn, shows, signInWith, signOut, textOf, where } from '../harness/sign-in-pages.ts';

// The account pages around signing in, in the real window against the stand-in: registration with
// its verification link, a used link, a password reset, and the pages in German.

describe('account pages', () => {
  const app = useApp();

  test('sign-up, the verification link, "Email Verified" and the return to the sign-in page', async () => {
    await resetBackend();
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
});
