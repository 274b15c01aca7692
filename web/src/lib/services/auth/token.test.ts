import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeToken } from '$lib/native/testing/fake-native';
import { AuthSessionExpiredError, isSessionExpiredFailure } from './errors';
import { isTokenExpired, userIdFromToken } from './token';

const now = 1_700_000_000;
beforeEach(() => {
  vi.useFakeTimers({ now: now * 1000 + 999 });
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => vi.useRealTimers());

describe('isTokenExpired', () => {
  it.each([
    { name: 'exp in the past', token: fakeToken({ exp: now - 1 }), margin: 0, expired: true },
    { name: 'exp now', token: fakeToken({ exp: now }), margin: 0, expired: false },
    { name: 'inside the margin', token: fakeToken({ exp: now + 59 }), margin: 60, expired: true },
    { name: 'past the margin', token: fakeToken({ exp: now + 60 }), margin: 60, expired: false },
    { name: 'no exp', token: fakeToken({ sub: 'x' }), margin: 60, expired: false },
    { name: 'two parts', token: 'a.b', margin: 0, expired: true },
    { name: 'unreadable payload', token: 'a.%%%.c', margin: 0, expired: true },
    { name: 'not a text', token: 42, margin: 0, expired: true },
  ])('$name', ({ token, margin, expired }) => {
    expect(isTokenExpired(token, margin)).toBe(expired);
  });

  it('reads base64url payloads with "-" and "_"', () => {
    const token = fakeToken({ exp: now + 600, note: '>>>???>>>~~~' });
    expect(token.split('.')[1]).toMatch(/[-_]/);
    expect(isTokenExpired(token, 60)).toBe(false);
  });
});

describe('userIdFromToken', () => {
  const claim = 'http://schemas.xmlsoap.org/ws/2005/05/identity/claims/nameidentifier';
  it.each([
    { claims: { [claim]: 'by-claim', nameid: 'n', sub: 's' }, id: 'by-claim' },
    { claims: { nameid: 'n', sub: 's' }, id: 'n' },
    { claims: { sub: 's' }, id: 's' },
    { claims: { email: 'x' }, id: null },
  ])('$id', ({ claims, id }) => {
    expect(userIdFromToken(fakeToken(claims))).toBe(id);
  });
});

describe('isSessionExpiredFailure', () => {
  it.each([
    { failure: new AuthSessionExpiredError(), expired: true },
    { failure: 'AUTH_SESSION_EXPIRED: gone', expired: true },
    { failure: new Error('Token refresh failed: AUTH_SESSION_EXPIRED'), expired: true },
    {
      failure: Object.assign(new Error('Refresh token rejected'), { code: 'AUTH_SESSION_EXPIRED' }),
      expired: true,
    },
    { failure: Object.assign(new Error('x'), { status: 401 }), expired: true },
    { failure: Object.assign(new Error('x'), { data: { shouldLogout: true } }), expired: true },
    {
      failure: Object.assign(new Error('x'), { status: 503, data: { shouldLogout: false } }),
      expired: false,
    },
    { failure: 'AUTH_TRANSIENT: later', expired: false },
    { failure: null, expired: false },
  ])('$failure', ({ failure, expired }) => {
    expect(isSessionExpiredFailure(failure)).toBe(expired);
  });
});
