// Storing a sign-in in the native token store, and finding a stored one: the native store first,
// then the two stores that earlier versions wrote.

import { assertSameAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { API_BASE_URL } from '$lib/config';
import {
  getStoredAuthTokens,
  startAuthRefreshScheduler,
  stopAuthRefreshScheduler,
  storeAuthTokens,
} from '$lib/native/auth-tokens';
import { uploadQueueActivationHandler } from './account-reset';
import {
  deleteLegacyTokenFile,
  readLegacyTokenFile,
  readLegacyVaultTokens,
  removeLegacyVaultTokens,
} from './legacy-stores';
import { readSavedProfile } from './saved-profile';
import { sleep } from './sleep';
import {
  authSessionStatus,
  getCurrentUserId,
  isUsableToken,
  setCurrentUser,
  type AuthUser,
  type SessionTokens,
} from './state';

/** Stores a sign-in in the native token store; the store's failure goes to the caller. */
export async function storeSessionTokens(
  token: string,
  refreshToken: string,
  userId?: string | null,
  email?: string | null,
): Promise<void> {
  const generation = getAccountGeneration();
  await storeAuthTokens({ token, refreshToken, userId, email, apiBaseUrl: API_BASE_URL });
  assertSameAccountGeneration(generation);
  try {
    await removeLegacyVaultTokens();
  } catch {
    // The legacy record is only a fallback; a failure to drop it changes nothing.
  }
  if (isUsableToken(token)) authSessionStatus.set('authenticated');
}

const textOr = (...values: unknown[]): string => {
  for (const value of values) if (typeof value === 'string' && value !== '') return value;
  return '';
};

/** Makes a stored session the current user, with what the saved profile knows about them. */
export function adoptStoredSession(tokens: SessionTokens): AuthUser {
  const profile = readSavedProfile() ?? {};
  const fallback = textOr(tokens.userId, tokens.email);
  const user: AuthUser = {
    ...profile,
    token: tokens.token,
    refreshToken: tokens.refreshToken,
    username: textOr(profile.username, fallback),
    email: textOr(profile.email, tokens.email, fallback),
    isEmailVerified: typeof profile.isEmailVerified === 'boolean' ? profile.isEmailVerified : true,
    requiresUsername: profile.requiresUsername as boolean | undefined,
  };
  setCurrentUser(user);
  void activateUploadQueueForUser(true);
  return user;
}

/** Reads the native store; a failed read is tried again after 120 ms, then 240 ms. */
export async function readNativeTokens(attempts = 3): Promise<SessionTokens | null> {
  for (let attempt = 1; attempt <= attempts; attempt++) {
    try {
      return await getStoredAuthTokens();
    } catch (error) {
      console.warn(`[auth] Native token read failed (attempt ${attempt}/${attempts}):`, error);
      if (attempt < attempts) await sleep(120 * attempt);
    }
  }
  return null;
}

/** Any stored session: the native store, else the legacy vault, else the legacy token file. */
export async function loadStoredSession(): Promise<SessionTokens | null> {
  const native = await readNativeTokens(3);
  if (native) return native;

  try {
    const vaulted = await readLegacyVaultTokens();
    if (vaulted) {
      await storeSessionTokens(vaulted.token, vaulted.refreshToken, vaulted.userId, vaulted.email);
      return vaulted;
    }
  } catch (error) {
    console.error('Failed to read legacy vault tokens:', error);
  }

  const legacy = await readLegacyTokenFile();
  if (!legacy) return null;
  await storeSessionTokens(legacy.token, legacy.refreshToken, legacy.userId, legacy.email);
  // The file holds the tokens in plain text; once they are in the token store it has done its job.
  try {
    await deleteLegacyTokenFile();
  } catch (error) {
    console.warn('Failed to delete the legacy token file:', error);
  }
  return legacy;
}

/** Brings the upload queue to the signed-in user; items without owner are claimed when asked. */
export async function activateUploadQueueForUser(claim = false): Promise<void> {
  const userId = getCurrentUserId();
  if (!userId) {
    console.warn('Video upload queue activation skipped because the access token has no user ID.');
    return;
  }
  const activate = uploadQueueActivationHandler();
  if (!activate) return;
  try {
    await activate(userId, claim);
  } catch (error) {
    console.error('Failed to activate the user video upload queue:', error);
  }
}

/** Starts the native refresh task; not awaited by callers. */
export function startTokenRefreshTimer(): void {
  startAuthRefreshScheduler(API_BASE_URL).catch((error: unknown) => {
    console.error('Failed to start native token refresh scheduler:', error);
  });
}

export function stopTokenRefreshTimer(): void {
  stopAuthRefreshScheduler().catch((error: unknown) => {
    console.error('Failed to stop native token refresh scheduler:', error);
  });
}
