// The native token store's commands. The tokens live on the native side; these wrappers only carry
// the sign-in record across.

import type { AuthTokenData, StoreAuthTokensRequest } from './commands';
import { invoke } from './core';

export type { AuthTokenData, StoreAuthTokensRequest } from './commands';

/** Stores a sign-in; answers the record as stored (a later record of the same user is kept). */
export const storeAuthTokens = (request: StoreAuthTokensRequest): Promise<AuthTokenData> =>
  invoke('store_auth_tokens', { request });

/** The stored record with a usable access token, refreshed first when it is about to expire. */
export const getAuthToken = (apiBaseUrl: string): Promise<AuthTokenData> =>
  invoke('get_auth_token', { request: { apiBaseUrl } });

/** The stored record as it is, or null when nobody is signed in. */
export const getStoredAuthTokens = (): Promise<AuthTokenData | null> => invoke('get_stored_auth_tokens');

export const refreshAuthToken = (apiBaseUrl: string): Promise<AuthTokenData> =>
  invoke('refresh_auth_token', { request: { apiBaseUrl } });

export async function startAuthRefreshScheduler(apiBaseUrl: string): Promise<void> {
  await invoke('start_auth_refresh_scheduler', { request: { apiBaseUrl } });
}

export async function stopAuthRefreshScheduler(): Promise<void> {
  await invoke('stop_auth_refresh_scheduler');
}

export async function clearAuthTokens(): Promise<void> {
  await invoke('clear_auth_tokens');
}
