// For tests: a native token store and application data folder in memory, and a fresh copy of the
// session's modules (their state lives for a page load, so each test loads them anew).

import { vi } from 'vitest';
import type { AuthTokenData } from '$lib/native/auth-tokens';
import { fakeNative, nativeFailure, type FakeCommand, type FakeHttp } from '$lib/native/testing/fake-native';

export interface FakeStoreOptions {
  record?: AuthTokenData | null;
  /** Files of the application data folder by name (the legacy token file, the vault snapshot). */
  files?: Record<string, string>;
  /** Records of the legacy vault's `pelmora-auth` client. */
  vault?: Record<string, string>;
  commands?: Record<string, FakeCommand>;
  http?: FakeHttp;
}

export const DATA_DIR = '/data/pelmora';

export function record(
  token: string,
  refreshToken = 'refresh-1',
  fields: Partial<AuthTokenData> = {},
): AuthTokenData {
  return {
    token,
    refreshToken,
    expiresAt: 0,
    userId: 'user-1',
    email: 'rider@example.com',
    apiBaseUrl: null,
    ...fields,
  };
}

/** A signed-in user's record holding the given access token. */
export function userRecord(token: string, fields: Record<string, unknown> = {}) {
  return {
    token,
    refreshToken: 'refresh-1',
    username: 'rider',
    email: 'rider@example.com',
    isEmailVerified: true,
    ...fields,
  };
}

export function fakeSessionNative(options: FakeStoreOptions = {}) {
  const state = {
    record: options.record ?? null,
    files: { ...options.files },
    vault: { ...options.vault },
  };
  const fileName = (args: Record<string, unknown>): string => {
    const path = String(args.path);
    return path.startsWith(`${DATA_DIR}/`) ? path.slice(DATA_DIR.length + 1) : path;
  };
  const native = fakeNative({
    http: options.http,
    commands: {
      get_stored_auth_tokens: () => state.record,
      get_auth_token: () => {
        if (!state.record) nativeFailure('AUTH_REQUIRED: Authentication required');
        return state.record;
      },
      store_auth_tokens: (args) => {
        const request = args.request as Record<string, string | null | undefined>;
        state.record = record(String(request.token), String(request.refreshToken), {
          userId: request.userId ?? null,
          email: request.email ?? null,
          apiBaseUrl: request.apiBaseUrl ?? null,
        });
        return state.record;
      },
      refresh_auth_token: () => {
        nativeFailure('AUTH_TRANSIENT: Token refresh failed: connection refused');
      },
      clear_auth_tokens: () => {
        state.record = null;
        return null;
      },
      start_auth_refresh_scheduler: () => null,
      stop_auth_refresh_scheduler: () => null,
      'plugin:path|resolve_directory': () => DATA_DIR,
      'plugin:path|join': (args) => (args.paths as string[]).join('/'),
      'plugin:fs|exists': (args) => fileName(args) in state.files,
      'plugin:fs|read_text_file': (args) => {
        const text = state.files[fileName(args)];
        if (text === undefined) nativeFailure('No such file or directory (os error 2)');
        return text;
      },
      'plugin:fs|remove': (args) => {
        delete state.files[fileName(args)];
        return null;
      },
      'plugin:vault|initialize': () => null,
      'plugin:vault|load_client': () => null,
      'plugin:vault|get_store_record': (args) => {
        const value = state.vault[String(args.key)];
        return value === undefined ? null : btoa(value);
      },
      'plugin:vault|remove_store_record': (args) => {
        const value = state.vault[String(args.key)];
        delete state.vault[String(args.key)];
        return value === undefined ? null : btoa(value);
      },
      'plugin:vault|save': () => null,
      ...options.commands,
    },
  });
  const called = (cmd: string) => native.calls.filter((call) => call.cmd === cmd);
  return { ...native, state, called };
}

/** The session's modules, loaded afresh with the account guard they share. */
export async function freshSession() {
  vi.resetModules();
  const session = await import('./index');
  const generation = await import('$lib/api/account-generation');
  const errors = await import('$lib/api/errors');
  return { ...session, ...generation, AccountChangedError: errors.AccountChangedError };
}
