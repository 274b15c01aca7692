import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { tokenExpiringIn } from '$lib/native/testing/fake-native';
import { fakeSessionNative, freshSession, record, userRecord } from './testing';

let logs: { info: string[]; warn: string[] };

beforeEach(() => {
  vi.useFakeTimers({ now: 1_700_000_000_000 });
  localStorage.clear();
  logs = { info: [], warn: [] };
  vi.spyOn(console, 'info').mockImplementation((text: string) => void logs.info.push(text));
  vi.spyOn(console, 'warn').mockImplementation((text: string) => void logs.warn.push(text));
  vi.spyOn(console, 'error').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  clearMocks();
});

describe('initializeAuth', () => {
  it('without a profile or a stored session: signed out after one read of each store, then six quiet checks', async () => {
    const native = fakeSessionNative();
    const session = await freshSession();

    const started = session.initializeAuth();
    await vi.advanceTimersByTimeAsync(10);
    await started;

    expect(get(session.authSessionStatus)).toBe('unauthenticated');
    expect(get(session.sessionRestored)).toBe(true);
    expect(native.called('get_stored_auth_tokens')).toHaveLength(1);
    expect(native.called('plugin:fs|exists').map((c) => c.args.path)).toEqual([
      '/data/pelmora/auth-tokens.hold',
      'auth-tokens.json',
    ]);
    expect(get(session.sessionRecoveryActive)).toBe(true);

    await vi.advanceTimersByTimeAsync(59_000);
    expect(native.called('get_stored_auth_tokens')).toHaveLength(7);
    expect(get(session.sessionRecoveryActive)).toBe(false);
    expect(logs.info).toContain('[auth] No session appeared; the login page was right.');
    // The same restore is answered until a sign-out.
    expect(session.initializeAuth()).toBe(started);
  });

  it('with a profile and an empty store: five more reads after 150 to 1200 ms, then the cached app', async () => {
    localStorage.setItem('pelmora_user', JSON.stringify({ username: 'rider', email: 'rider@example.com' }));
    const readAt: number[] = [];
    const native = fakeSessionNative({
      commands: {
        get_stored_auth_tokens: () => {
          readAt.push(Date.now() - 1_700_000_000_000);
          return null;
        },
      },
    });
    const session = await freshSession();

    const started = session.initializeAuth();
    await vi.advanceTimersByTimeAsync(10 + 150 + 300 + 600 + 900 + 1200);
    await started;

    expect(readAt).toEqual([10, 160, 460, 1060, 1960, 3160]);
    expect(get(session.authSessionStatus)).toBe('temporarily-unavailable');
    expect(get(session.currentUser)).toBeNull();
    expect(logs.warn).toContain('[auth] The token store stayed empty across 6 attempts.');
    expect(logs.warn).toContain('[auth] Could not read the stored session; entering the app while retrying.');
    expect(native.called('plugin:fs|exists')).toHaveLength(2);
  });

  it('restores a stored session with what the profile knows, and activates the upload queue', async () => {
    const token = tokenExpiringIn(3600, { sub: 'user-7' });
    localStorage.setItem(
      'pelmora_user',
      JSON.stringify({ username: 'rider', isEmailVerified: false, firstName: 'Ada' }),
    );
    const native = fakeSessionNative({ record: record(token, 'refresh-7', { email: 'ada@example.com' }) });
    const session = await freshSession();
    const activate = vi.fn(() => Promise.resolve());
    session.registerUploadQueueActivation(activate);

    const started = session.initializeAuth();
    await vi.advanceTimersByTimeAsync(10);
    await started;

    expect(get(session.authSessionStatus)).toBe('authenticated');
    expect(get(session.currentUser)).toEqual({
      firstName: 'Ada',
      token,
      refreshToken: 'refresh-7',
      username: 'rider',
      email: 'ada@example.com',
      isEmailVerified: false,
      requiresUsername: undefined,
    });
    expect(JSON.parse(localStorage.getItem('pelmora_user') ?? '')).not.toHaveProperty('token');
    expect(native.called('start_auth_refresh_scheduler')).toHaveLength(1);
    expect(activate).toHaveBeenCalledWith('user-7', true);
  });

  it('opens an expired restored session as temporarily unavailable', async () => {
    fakeSessionNative({ record: record(tokenExpiringIn(30)) });
    const session = await freshSession();
    const started = session.initializeAuth();
    await vi.advanceTimersByTimeAsync(10);
    await started;
    expect(get(session.authSessionStatus)).toBe('temporarily-unavailable');
  });

  it('moves the tokens of a profile of the old form into the token store', async () => {
    const token = tokenExpiringIn(3600);
    localStorage.setItem(
      'pelmora_user',
      JSON.stringify({ token, refreshToken: 'old-refresh', username: 'rider', email: 'rider@example.com' }),
    );
    const native = fakeSessionNative();
    const session = await freshSession();

    const started = session.initializeAuth();
    await vi.advanceTimersByTimeAsync(10);
    await started;

    expect(native.called('store_auth_tokens')[0]?.args.request).toEqual({
      token,
      refreshToken: 'old-refresh',
      userId: 'rider',
      email: 'rider@example.com',
      apiBaseUrl: 'http://127.0.0.1:7071/api',
    });
    expect(JSON.parse(localStorage.getItem('pelmora_user') ?? '')).toEqual({
      username: 'rider',
      email: 'rider@example.com',
      isEmailVerified: true,
    });
    expect(get(session.authSessionStatus)).toBe('authenticated');
    expect(get(session.currentUser)?.refreshToken).toBe('old-refresh');
  });

  it('removes a profile that does not parse', async () => {
    localStorage.setItem('pelmora_user', '{broken');
    fakeSessionNative();
    const session = await freshSession();
    const started = session.initializeAuth();
    await vi.advanceTimersByTimeAsync(10);
    await started;
    expect(localStorage.getItem('pelmora_user')).toBeNull();
    expect(get(session.authSessionStatus)).toBe('unauthenticated');
  });
});

describe('stores of earlier versions', () => {
  it('takes the legacy token file into the token store and deletes it', async () => {
    const token = tokenExpiringIn(3600);
    const legacy = JSON.stringify({
      token,
      refreshToken: 'file-refresh',
      userId: 'user-1',
      email: 'a@example.com',
    });
    const native = fakeSessionNative({ files: { 'auth-tokens.json': legacy } });
    const session = await freshSession();

    await expect(session.loadStoredSession()).resolves.toMatchObject({ refreshToken: 'file-refresh' });
    expect(native.state.record?.refreshToken).toBe('file-refresh');
    expect(native.state.files).not.toHaveProperty('auth-tokens.json');
  });

  it('reads the legacy vault only when its snapshot exists, and never creates a client', async () => {
    const vaulted = JSON.stringify({ token: tokenExpiringIn(3600), refreshToken: 'vault-refresh' });
    const native = fakeSessionNative({
      files: { 'auth-tokens.hold': 'snapshot' },
      vault: { tokens: vaulted },
    });
    const session = await freshSession();

    await expect(session.loadStoredSession()).resolves.toMatchObject({ refreshToken: 'vault-refresh' });
    expect(native.state.vault).toEqual({});
    expect(native.called('plugin:vault|save')).toHaveLength(1);
    expect(native.called('plugin:vault|create_client')).toHaveLength(0);

    const none = fakeSessionNative();
    const again = await freshSession();
    await again.loadStoredSession();
    expect(none.calls.filter((call) => call.cmd.startsWith('plugin:vault|'))).toHaveLength(0);
  });
});

describe('getAuthenticationStatus', () => {
  it('answers at once, offline, with a budget, for an expired token', async () => {
    fakeSessionNative({ record: record(tokenExpiringIn(3600)) });
    const session = await freshSession();
    session.setCurrentUser(userRecord(tokenExpiringIn(-10)));
    session.authSessionStatus.set('authenticated');
    const onLine = vi.spyOn(navigator, 'onLine', 'get').mockReturnValue(false);

    const status = session.getAuthenticationStatus({ networkBudgetMs: 3000 });
    await vi.advanceTimersByTimeAsync(0);
    await expect(status).resolves.toBe('temporarily-unavailable');
    onLine.mockRestore();
  });

  it('keeps "unauthenticated" when the budget runs out', async () => {
    fakeSessionNative({
      commands: { refresh_auth_token: () => new Promise(() => {}) },
    });
    const session = await freshSession();
    session.setCurrentUser(userRecord(tokenExpiringIn(-10)));
    const status = session.getAuthenticationStatus({ networkBudgetMs: 3000 });
    await vi.advanceTimersByTimeAsync(3000);
    await expect(status).resolves.toBe('unauthenticated');
  });
});
