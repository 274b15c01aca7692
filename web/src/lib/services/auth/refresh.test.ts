import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nativeFailure, tokenExpiringIn, type FakeAnswer } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { fakeSessionNative, freshSession, record, userRecord } from './testing';

beforeEach(() => {
  vi.useFakeTimers({ now: 1_700_000_000_000 });
  localStorage.clear();
  for (const level of ['info', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  clearMocks();
});

// Fields beyond the tokens that every refresh must keep.
const user = (token: string, fields: Record<string, unknown> = {}) =>
  userRecord(token, { requiresUsername: false, userId: 'user-1', firstName: 'Ada', ...fields });

describe('refreshToken', () => {
  it('refreshes natively, keeps the rest of the user and stores the new pair', async () => {
    const fresh = tokenExpiringIn(3600);
    const native = fakeSessionNative({ commands: { refresh_auth_token: () => record(fresh, 'refresh-2') } });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));

    await expect(session.refreshToken('refresh-1')).resolves.toEqual({
      token: fresh,
      refreshToken: 'refresh-2',
    });
    expect(get(session.currentUser)).toEqual(user(fresh, { refreshToken: 'refresh-2' }));
    // Seeded with the held pair first, then stored anew.
    expect(
      native
        .called('store_auth_tokens')
        .map((c) => (c.args.request as { refreshToken: string }).refreshToken),
    ).toEqual(['refresh-1', 'refresh-2']);
  });

  it('signs out at once when the native store says the session expired', async () => {
    const native = fakeSessionNative({
      commands: { refresh_auth_token: () => nativeFailure('AUTH_SESSION_EXPIRED: Refresh token rejected') },
    });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));

    await expect(session.refreshToken('refresh-1')).rejects.toBeInstanceOf(session.AuthSessionExpiredError);
    expect(get(session.currentUser)).toBeNull();
    expect(native.called('clear_auth_tokens')).toHaveLength(1);
    expect(native.requests).toHaveLength(0);
  });

  it('falls back to the backend directly, keeping every field of the user', async () => {
    const fresh = tokenExpiringIn(3600);
    const native = fakeSessionNative({
      http: () => ({ body: { token: fresh, refreshToken: 'direct-2', expiresIn: 900 } }),
    });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));

    await expect(session.refreshToken('refresh-1')).resolves.toEqual({
      token: fresh,
      refreshToken: 'direct-2',
      expiresIn: 900,
    });
    expect(native.requests.map((r) => [r.method, r.path, r.body])).toEqual([
      ['POST', '/refresh-token', '{"refreshToken":"refresh-1"}'],
    ]);
    expect(get(session.currentUser)).toEqual(user(fresh, { refreshToken: 'direct-2' }));
    expect(native.state.record).toMatchObject({ token: fresh, userId: 'rider', email: 'rider@example.com' });
    expect(get(session.authSessionStatus)).toBe('authenticated');
  });

  it.each([
    {
      name: 'with shouldRetry',
      body: { error: 'Busy', shouldRetry: true },
      at: [0, 1000, 3000],
      message: 'Busy',
    },
    {
      name: 'without it',
      body: { shouldRetry: false },
      at: [0, 0, 0],
      message: 'Unable to refresh the saved session right now.',
    },
  ])('a direct refresh answered 503 $name', async ({ body, at, message }) => {
    const sentAt: number[] = [];
    fakeSessionNative({
      http: (): FakeAnswer => {
        sentAt.push(Date.now() - 1_700_000_000_000);
        return { status: 503, body };
      },
    });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));

    const refreshing = session.refreshToken('refresh-1').catch((error: unknown) => error);
    await vi.advanceTimersByTimeAsync(3000);
    const failure = await refreshing;
    expect(sentAt).toEqual(at);
    expect(failure).toBeInstanceOf(session.AuthTemporarilyUnavailableError);
    expect((failure as Error).message).toBe(message);
    expect(get(session.currentUser)?.refreshToken).toBe('refresh-1');
  });

  it.each([
    { name: 'an unreadable 401', answer: { status: 401, body: '<html>' } },
    {
      name: 'shouldLogout',
      answer: { status: 400, body: { error: 'Invalid refresh token', shouldLogout: true } },
    },
  ])('a refused refresh token signs out after one try: $name', async ({ answer }) => {
    const native = fakeSessionNative({ http: () => answer });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));

    await expect(session.refreshToken('refresh-1')).rejects.toBeInstanceOf(session.AuthSessionExpiredError);
    expect(native.requests).toHaveLength(1);
    expect(get(session.currentUser)).toBeNull();
    expect(get(session.authSessionStatus)).toBe('unauthenticated');
  });

  it('a refused refresh keeps the offline copies for the account that lost its session', async () => {
    fakeSessionNative({
      commands: {
        refresh_auth_token: () =>
          nativeFailure('AUTH_SESSION_EXPIRED: Session expired. Please log in again.'),
      },
    });
    const session = await freshSession();
    const cleared: string[] = [];
    for (const name of ['offline snapshots', 'in-memory core data'] as const)
      session.registerAccountReset(name, () => void cleared.push(name));
    session.setCurrentUser(user(tokenExpiringIn(-5, { sub: 'user-1' })));

    await expect(session.refreshToken('refresh-1')).rejects.toBeInstanceOf(session.AuthSessionExpiredError);
    expect(get(session.currentUser)).toBeNull();
    expect(get(session.lostSession)).toEqual({ userId: 'user-1' });
    expect(cleared).toEqual(['in-memory core data']);
    // The same account signing in again keeps them; any other account does not.
    expect(session.keptAtSignIn('user-1')).toEqual(['offline snapshots']);
    expect(session.keptAtSignIn('user-2')).toEqual([]);

    cleared.length = 0;
    await session.logout();
    expect(cleared).toEqual(['offline snapshots', 'in-memory core data']);
    expect(get(session.lostSession)).toBeNull();
  });

  it('a sign-out during a refresh drops its result, and the next refresh starts anew', async () => {
    let finish!: (value: unknown) => void;
    const native = fakeSessionNative({
      commands: { refresh_auth_token: () => new Promise((resolve) => (finish = resolve)) },
    });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));

    const refreshing = session.refreshToken('refresh-1');
    await vi.waitFor(() => expect(finish).toBeDefined());
    await session.logout();
    finish(record(tokenExpiringIn(3600), 'late'));

    await expect(refreshing).rejects.toBeInstanceOf(session.AccountChangedError);
    expect(get(session.currentUser)).toBeNull();
    expect(native.state.record).toBeNull();

    session.completeAccountSwitch();
    const before = native.called('refresh_auth_token').length;
    void session.refreshToken('refresh-9').catch(() => {});
    await vi.waitFor(() => expect(native.called('refresh_auth_token').length).toBe(before + 1));
  });

  it('shares one refresh between concurrent callers', async () => {
    const native = fakeSessionNative({
      commands: { refresh_auth_token: () => record(tokenExpiringIn(3600), 'r2') },
    });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(-5)));
    const [a, b] = await Promise.all([session.refreshCurrentSession(), session.refreshCurrentSession()]);
    expect(a).toBe(b);
    expect(native.called('refresh_auth_token')).toHaveLength(1);
  });
});

describe('getValidAuthToken', () => {
  it('takes the token store’s newer pair into the user', async () => {
    const fresh = tokenExpiringIn(3600);
    fakeSessionNative({ record: record(fresh, 'refresh-2', { userId: 'user-1' }) });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(30)));

    await expect(session.getValidAuthToken()).resolves.toBe(fresh);
    expect(get(session.currentUser)).toMatchObject({
      token: fresh,
      refreshToken: 'refresh-2',
      firstName: 'Ada',
    });
    expect(get(session.authSessionStatus)).toBe('authenticated');
  });

  it('signs out and answers null when the store reports an expired session', async () => {
    const native = fakeSessionNative({
      commands: { get_auth_token: () => nativeFailure('AUTH_SESSION_EXPIRED: Refresh token rejected') },
    });
    const session = await freshSession();
    session.setCurrentUser(user(tokenExpiringIn(3600)));

    await expect(session.getValidAuthToken()).resolves.toBeNull();
    expect(get(session.currentUser)).toBeNull();
    expect(native.called('clear_auth_tokens')).toHaveLength(1);
  });

  it('answers the held token when the store cannot be read and the token is usable', async () => {
    const held = tokenExpiringIn(3600);
    fakeSessionNative({
      commands: { get_auth_token: () => nativeFailure('Failed to lock auth token state: poisoned') },
    });
    const session = await freshSession();
    session.setCurrentUser(user(held));
    await expect(session.getValidAuthToken()).resolves.toBe(held);
  });

  it('fails with an account change after a sign-out', async () => {
    fakeSessionNative();
    const session = await freshSession();
    await session.logout();
    await expect(session.getValidAuthToken()).rejects.toBeInstanceOf(session.AccountChangedError);
  });
});
