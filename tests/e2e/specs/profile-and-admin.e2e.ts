import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { paths, screenshot, useApp } from '../harness/app.ts';
import { backend, resetBackend, until } from '../harness/backend.ts';
import { nextOpenedUrl, openedUrls } from '../harness/browser.ts';
import { clickOn, fillIn, pressKey } from '../harness/input.ts';
import { openPage, settlesOn, shows, signInWith, signOut, textOf } from '../harness/sign-in-pages.ts';

// The profile page with its basic-information and password dialogs, the badges page and the
// administration page, in the real window against the stand-in: the demo rider, then the
// administrator.

const fieldValue = (app: WebdriverIO.Browser, selector: string) =>
  app.execute((s: string) => (document.querySelector(s) as HTMLInputElement | null)?.value ?? null, selector) as Promise<string | null>;

describe('profile, badges and administration', () => {
  const app = useApp();
  let seed: any;

  test('the profile page, its basic-information dialog with its checks, and a 30-character password', async () => {
    await resetBackend();
    seed = await backend('/__control/seed');
    await openPage(app.current(), '/');
    await signInWith(app.current(), seed.accounts.demo.email, seed.accounts.demo.password);
    await settlesOn(app.current(), '/app');
    await openPage(app.current(), '/app/account');
    await shows(app.current(), '[data-testid="account-menu"]', seed.accounts.demo.email);
    await shows(app.current(), '[data-testid="account-menu"] nav', /Files.*Profile.*Contact us.*Help.*Settings.*Info.*Logout/);
    await screenshot(app.current(), 'account-menu');
    const opened = openedUrls().length;
    await openPage(app.current(), '/app/help');
    assert.match(await nextOpenedUrl(opened, 'the FAQ page'), /\/faqs/);
    await settlesOn(app.current(), '/app/account', '[data-testid="account-menu"]');
    await openPage(app.current(), '/app/user');
    await shows(app.current(), '[data-testid="basic-info-card"]', 'Rider');
    await shows(app.current(), '[data-testid="email-rows"]', 'Verified');
    await shows(app.current(), '[data-testid="account-overview"]', 'Member Since');
    await screenshot(app.current(), 'profile-page');

    await clickOn(app.current(), '[data-testid="edit-basic-info"]');
    await fillIn(app.current(), '#profile-username', 'two words');
    await clickOn(app.current(), '[data-testid="basic-info-submit"]');
    await shows(app.current(), '#profile-username-error', 'Username cannot contain spaces');
    await fillIn(app.current(), '#profile-username', seed.accounts.lena.username);
    await clickOn(app.current(), '[data-testid="basic-info-submit"]');
    await shows(app.current(), '#profile-username-error', 'Username is already taken or invalid');
    assert.equal(await fieldValue(app.current(), '#profile-username'), seed.accounts.lena.username, 'what was typed stays');
    await screenshot(app.current(), 'profile-basic-info-errors');
    await fillIn(app.current(), '#profile-username', seed.accounts.demo.username);
    await fillIn(app.current(), '#profile-last-name', 'Rider-Keller');
    await clickOn(app.current(), '[data-testid="basic-info-submit"]');
    await shows(app.current(), '[data-testid="basic-info-card"]', 'Rider-Keller');
    await shows(app.current(), '[data-sonner-toast]', 'Profile updated successfully');

    await clickOn(app.current(), '[data-testid="edit-password"]');
    const long = 'Gallop#Trot&Canter2024xyzABCDE';
    await fillIn(app.current(), '#new-password', long);
    assert.equal((await fieldValue(app.current(), '#new-password'))?.length, 30);
    await clickOn(app.current(), '[data-testid="password-submit"]');
    await shows(app.current(), '#current-password-error', 'Current password is required');
    await screenshot(app.current(), 'profile-password-dialog');
    pressKey('Escape');

    await clickOn(app.current(), '[data-testid="edit-email"]');
    await fillIn(app.current(), '#new-email', 'DEMO@pelmora.test');
    await clickOn(app.current(), '[data-testid="email-submit"]');
    await shows(app.current(), '#new-email-error', 'New email must be different from current email');
    await fillIn(app.current(), '#new-email', 'rider.new@pelmora.test');
    await clickOn(app.current(), '[data-testid="email-submit"]');
    await shows(app.current(), '[data-testid="email-rows"]', 'Verification Pending');
    await shows(app.current(), '[data-testid="email-rows"]', 'rider.new@pelmora.test');
    await shows(app.current(), '[data-testid="email-rows"]', seed.accounts.demo.email);
    await clickOn(app.current(), '[data-testid="edit-email"]');
    await shows(app.current(), '[data-testid="pending-email-change"]', `You have a pending email change from ${seed.accounts.demo.email} to rider.new@pelmora.test.`);
    await screenshot(app.current(), 'profile-email-pending');
    pressKey('Escape');
  });

  test("the badges page awards the demo's badges and keeps them in a file naming the user", async () => {
    await openPage(app.current(), '/app/user/badges');
    const achieved = await until('the achieved badges', async () => {
      const ids = (await app.current().execute(() =>
        [...document.querySelectorAll('[data-achieved="true"]')].map((card) => card.getAttribute('data-badge-id')),
      )) as string[];
      return ids.length > 0 ? ids : undefined;
    });
    assert.deepEqual(achieved, ['stable-keeper', 'first-stride', 'loyal-companion', 'stride-specialist']);
    assert.equal(await app.current().execute(() => document.querySelectorAll('[data-badge-id]').length), 14);
    const file = JSON.parse(readFileSync(join(paths.appData, 'badges.json'), 'utf8'));
    assert.equal(file.userId, seed.accounts.demo.userId);
    assert.deepEqual(file.badges.filter((badge: any) => badge.achieved).map((badge: any) => badge.id).sort(), [...achieved].sort());
    await screenshot(app.current(), 'badges-page');
  });

  test('a rider who is no administrator is refused the list of users', async () => {
    await openPage(app.current(), '/app/admin');
    await shows(app.current(), '[data-testid="admin-users"] [role="alert"]', 'Administrator access is required to view users.');
    await screenshot(app.current(), 'admin-refused');
    await signOut(app.current());
  });

  test('an administrator pages through the users and picks the horse of the week', async () => {
    await signInWith(app.current(), seed.accounts.admin.email, seed.accounts.admin.password);
    await settlesOn(app.current(), '/app');
    await openPage(app.current(), '/app/admin');
    await shows(app.current(), '[data-testid="admin-users-results"]', 'Showing 1–20 of 28 users');
    await screenshot(app.current(), 'admin-users');
    await clickOn(app.current(), '[data-testid="admin-users-next"]');
    await shows(app.current(), '[data-testid="admin-users-results"]', 'Showing 21–28 of 28 users');

    await fillIn(app.current(), '#hotw-horse-id', `x${seed.horses.aurora}`);
    await clickOn(app.current(), '[data-testid="hotw-select"]');
    await shows(app.current(), '#hotw-horse-id-error', 'Invalid GUID format');
    await shows(app.current(), '#hotw-week-error', 'Week start date is required');
    await shows(app.current(), '[data-testid="hotw-status"]', 'Please fix the form errors');
    await screenshot(app.current(), 'admin-horse-of-the-week-errors');

    await fillIn(app.current(), '#hotw-horse-id', seed.horses.aurora);
    // The date field is set as its picker would set it: a Monday, as the backend wants.
    const monday = new Date();
    monday.setUTCDate(monday.getUTCDate() + ((8 - monday.getUTCDay()) % 7 || 7) + 7);
    await app.current().execute((value: string) => {
      const field = document.querySelector('#hotw-week') as HTMLInputElement;
      field.value = value;
      field.dispatchEvent(new Event('input', { bubbles: true }));
    }, monday.toISOString().slice(0, 10));
    await clickOn(app.current(), '[data-testid="hotw-select"]');
    const status = await shows(app.current(), '[data-testid="hotw-status"]', /^Horse selected for week \d+$/);
    assert.ok(status);
    assert.equal(await fieldValue(app.current(), '#hotw-horse-id'), '', 'the form is cleared');
    await screenshot(app.current(), 'admin-horse-of-the-week-selected');
  });

  test("the administrator's badges page counts the rider's file as none", async () => {
    await openPage(app.current(), '/app/user/badges');
    await until('the badge cards', async () =>
      (await app.current().execute(() => document.querySelectorAll('[data-badge-id]').length)) === 14 ? true : undefined,
    );
    assert.equal(await app.current().execute(() => document.querySelectorAll('[data-achieved="true"]').length), 0);
    assert.equal(await textOf(app.current(), 'h1'), 'Badges');
  });
});
