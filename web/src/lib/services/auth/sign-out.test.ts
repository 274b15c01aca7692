import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { tokenExpiringIn } from '$lib/native/testing/fake-native';
import { clearMocks } from '$lib/native/mock';
import { fakeSessionNative, freshSession, record, userRecord } from './testing';

beforeEach(() => {
  localStorage.clear();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
});
afterEach(() => clearMocks());

describe('logout', () => {
  it('clears the user, every token store and the account state', async () => {
    const native = fakeSessionNative({
      record: record(tokenExpiringIn(3600)),
      files: { 'auth-tokens.json': '{}', 'auth-tokens.hold': 'snapshot' },
      vault: { tokens: '{"token":"t","refreshToken":"r"}' },
    });
    const session = await freshSession();
    session.setCurrentUser({
      token: 't',
      refreshToken: 'r',
      username: 'u',
      email: 'e',
      isEmailVerified: true,
    });
    session.authSessionStatus.set('authenticated');
    const reset = vi.fn();
    session.registerAccountReset('notifications', reset);

    await Promise.all([session.logout(), session.logout()]);

    expect(get(session.currentUser)).toBeNull();
    expect(get(session.authSessionStatus)).toBe('unauthenticated');
    expect(localStorage.getItem('pelmora_user')).toBeNull();
    expect(localStorage.getItem('pelmora_block_deeplink')).toBe('1');
    expect(native.state.record).toBeNull();
    expect(native.state.files).toEqual({ 'auth-tokens.hold': 'snapshot' });
    expect(native.state.vault).toEqual({});
    expect(native.called('stop_auth_refresh_scheduler')).toHaveLength(1);
    expect(reset).toHaveBeenCalledTimes(1);
    expect(session.isAccountGenerationCurrent(session.getAccountGeneration())).toBe(false);
  });

  it('saves the legacy vault only when it held a record, and never opens a missing one', async () => {
    const withSnapshot = fakeSessionNative({ files: { 'auth-tokens.hold': 'snapshot' } });
    await (await freshSession()).logout();
    expect(withSnapshot.called('plugin:vault|remove_store_record')).toHaveLength(1);
    expect(withSnapshot.called('plugin:vault|save')).toHaveLength(0);

    const without = fakeSessionNative();
    await (await freshSession()).logout();
    expect(without.calls.filter((call) => call.cmd.startsWith('plugin:vault|'))).toHaveLength(0);
  });
});

describe('resetAccountScopedState', () => {
  it('runs the registered resets in their order, logs a failure and goes on', async () => {
    fakeSessionNative();
    const session = await freshSession();
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const ran: string[] = [];
    const failure = new Error('disk full');
    // Registered out of order, with two names left out.
    for (const name of [
      'user image state',
      'offline snapshots',
      'analysis state',
      'advanced cache',
      'image cache',
    ] as const) {
      session.registerAccountReset(name, async () => {
        await Promise.resolve();
        ran.push(name);
        if (name === 'offline snapshots') throw failure;
      });
    }

    await session.resetAccountScopedState('email login');

    expect(ran).toEqual([
      'analysis state',
      'offline snapshots',
      'advanced cache',
      'image cache',
      'user image state',
    ]);
    expect(error).toHaveBeenCalledWith('Failed to clear offline snapshots during email login:', failure);
    expect(session.ACCOUNT_RESET_ORDER).toEqual([
      'analysis state',
      'notifications',
      'video upload queue',
      'offline snapshots',
      'in-memory core data',
      'advanced cache',
      'image cache',
      'user image state',
    ]);
  });
});

describe('activateUploadQueueForUser', () => {
  it('skips a token without user id, and logs a failing activation', async () => {
    fakeSessionNative();
    const session = await freshSession();
    const activate = vi.fn(() => Promise.reject(new Error('locked')));
    session.registerUploadQueueActivation(activate);
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});

    session.setCurrentUser({
      token: 'not-a-token',
      refreshToken: 'r',
      username: 'u',
      email: 'e',
      isEmailVerified: true,
    });
    await session.activateUploadQueueForUser();
    expect(activate).not.toHaveBeenCalled();

    session.setCurrentUser(userRecord(tokenExpiringIn(60, { nameid: 'n-1', sub: 's-1' })));
    await session.activateUploadQueueForUser();
    expect(activate).toHaveBeenCalledWith('n-1', false);
    expect(error).toHaveBeenCalledWith('Failed to activate the user video upload queue:', expect.any(Error));
  });
});
