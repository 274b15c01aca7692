import { describe, expect, it } from 'vitest';
import type { AuthSessionStatus } from '$lib/services/auth';
import { guardRedirect } from './guard';

const signedOut = { status: 'unauthenticated' as AuthSessionStatus, requiresUsername: false };
const signedIn = { status: 'authenticated' as AuthSessionStatus, requiresUsername: false };
const unavailable = { status: 'temporarily-unavailable' as AuthSessionStatus, requiresUsername: false };
const needsName = { status: 'authenticated' as AuthSessionStatus, requiresUsername: true };

describe('route guard', () => {
  it.each([
    // An account without a user name is sent to choose one from everywhere else.
    ['/', needsName, '/set-username'],
    ['/app', needsName, '/set-username'],
    ['/app/horses/h1', needsName, '/set-username'],
    ['/shared-analysis', needsName, '/set-username'],
    ['/set-username', needsName, null],
    // Signed out: the signed-in area and the user-name page lead to the sign-in page.
    ['/set-username', signedOut, '/'],
    ['/app', signedOut, '/'],
    ['/app/horses', signedOut, '/'],
    ['/app/horses/0b6f4f70-1c2d-4f4a-9a55-0d1e2f3a4b5c', signedOut, '/'],
    ['/shared-analysis', signedOut, null],
    ['/transfer-horse', signedOut, null],
    ['/verify-email', signedOut, null],
    ['/resetpassword', signedOut, null],
    ['/resetpassword/confirm', signedOut, null],
    ['/resetpassword/logout', signedOut, null],
    ['/', signedOut, null],
    ['/signup', signedOut, null],
    // Signed in, or only temporarily unavailable: the sign-in and sign-up pages lead into the app.
    ['/', signedIn, '/app'],
    ['/signup', signedIn, '/app'],
    ['/signup/email', signedIn, '/app'],
    ['/', unavailable, '/app'],
    ['/signup/email', unavailable, '/app'],
    ['/app/horses', unavailable, null],
    ['/app', signedIn, null],
    ['/shared-analysis', signedIn, null],
    ['/set-username', signedIn, null],
  ])('%s %o goes to %s', (path, state, target) => {
    expect(guardRedirect(path, state)).toBe(target);
  });
});
