// Restoring the sign-in at start, recovering it in the background when the token store could not
// be read, and telling whether a session can be had right now.

import { get } from 'svelte/store';
import { isSessionExpiredFailure } from './errors';
import { refreshToken } from './refresh';
import { hasSavedProfile, readSavedProfile, writeSavedProfile } from './saved-profile';
import { sleep } from './sleep';
import { restoreFlight } from './slots';
import {
  authSessionStatus,
  currentUser,
  isUsableToken,
  sessionRecoveryActive,
  sessionRestored,
  type AuthSessionStatus,
  type SessionTokens,
} from './state';
import {
  adoptStoredSession,
  loadStoredSession,
  readNativeTokens,
  startTokenRefreshTimer,
  storeSessionTokens,
} from './stored-session';

const RESTORE_RETRY_WAITS_MS = [150, 300, 600, 900, 1200];
const RECOVERY_WAITS_MS = [1000, 2000, 3000, 8000, 15000, 30000];
const START_DELAY_MS = 10;

/** Any stored session; with a saved profile an empty native store is read five more times. */
export async function restoreStoredSession(): Promise<SessionTokens | null> {
  const profileExists = hasSavedProfile();
  const found = await loadStoredSession();
  if (found?.refreshToken || !profileExists) return found;
  for (const [index, wait] of RESTORE_RETRY_WAITS_MS.entries()) {
    await sleep(wait);
    const retried = await readNativeTokens(1);
    if (retried?.refreshToken) {
      console.info(`[auth] Restored the stored session on retry ${index + 1}.`);
      return retried;
    }
  }
  console.warn(`[auth] The token store stayed empty across ${RESTORE_RETRY_WAITS_MS.length + 1} attempts.`);
  return null;
}

const statusForToken = (token: string): AuthSessionStatus =>
  isUsableToken(token) ? 'authenticated' : 'temporarily-unavailable';

let recovering = false;

/** Looks for a stored session for 59 s; at most one runs. */
export async function recoverSessionInBackground(): Promise<void> {
  if (recovering) return;
  recovering = true;
  sessionRecoveryActive.set(true);
  try {
    for (const wait of RECOVERY_WAITS_MS) {
      await sleep(wait);
      // Somebody signed in meanwhile: nothing left to recover.
      if (get(currentUser)?.refreshToken) return;
      let found: SessionTokens | null = null;
      try {
        found = await loadStoredSession();
      } catch (error) {
        console.warn('[auth] Background session lookup failed:', error);
      }
      if (!found?.refreshToken) continue;
      adoptStoredSession(found);
      authSessionStatus.set(statusForToken(found.token));
      startTokenRefreshTimer();
      console.info('[auth] Recovered the stored session in the background.');
      return;
    }
    if (get(authSessionStatus) === 'unauthenticated') {
      console.info('[auth] No session appeared; the login page was right.');
    } else {
      console.warn('[auth] Could not recover the stored session; staying on cached data.');
    }
  } finally {
    recovering = false;
    sessionRecoveryActive.set(false);
  }
}

export interface StatusOptions {
  /** How long a refresh may take before the answer is given without it. */
  networkBudgetMs?: number;
}

const isOffline = (): boolean => typeof navigator !== 'undefined' && navigator.onLine === false;

async function statusAfterRefresh(
  refreshTokenValue: string,
  networkBudgetMs?: number,
): Promise<AuthSessionStatus> {
  const settle = (): AuthSessionStatus => {
    const status = isUsableToken(get(currentUser)?.token) ? 'authenticated' : 'temporarily-unavailable';
    authSessionStatus.set(status);
    return status;
  };

  if (networkBudgetMs === undefined) {
    try {
      await refreshToken(refreshTokenValue);
      return settle();
    } catch (error) {
      console.error('Token refresh failed in ensureAuthenticated:', error);
      const status = isSessionExpiredFailure(error) ? 'unauthenticated' : 'temporarily-unavailable';
      authSessionStatus.set(status);
      return status;
    }
  }

  // The refresh goes on after the budget has run out; its late success still updates the session.
  const refreshing = refreshToken(refreshTokenValue).then(
    () => true,
    (error: unknown) => {
      console.warn('[auth] Background token refresh failed:', error);
      return false;
    },
  );
  let timer: ReturnType<typeof setTimeout> | undefined;
  const refreshedInTime = isOffline()
    ? false
    : await Promise.race([
        refreshing,
        new Promise<boolean>((resolve) => (timer = setTimeout(() => resolve(false), networkBudgetMs))),
      ]);
  clearTimeout(timer);
  if (!refreshedInTime) {
    if (get(authSessionStatus) === 'unauthenticated') return 'unauthenticated';
    authSessionStatus.set('temporarily-unavailable');
    return 'temporarily-unavailable';
  }
  return settle();
}

/** The session's status right now, refreshing the token when it has expired. */
export async function getAuthenticationStatus(options: StatusOptions = {}): Promise<AuthSessionStatus> {
  const answer = (status: AuthSessionStatus): AuthSessionStatus => {
    authSessionStatus.set(status);
    return status;
  };
  try {
    if (!get(currentUser)?.token) {
      const stored = await loadStoredSession();
      if (!stored) {
        if (!hasSavedProfile()) return answer('unauthenticated');
        void recoverSessionInBackground();
        return answer('temporarily-unavailable');
      }
      adoptStoredSession(stored);
    }
    const user = get(currentUser);
    if (!user?.token) return answer('unauthenticated');
    if (isUsableToken(user.token)) return answer('authenticated');
    if (!user.refreshToken) return answer('unauthenticated');
    return await statusAfterRefresh(user.refreshToken, options.networkBudgetMs);
  } catch (error) {
    console.error('Error in ensureAuthenticated:', error);
    return answer(get(currentUser)?.refreshToken ? 'temporarily-unavailable' : 'unauthenticated');
  }
}

/** False only when nobody is signed in. */
export async function ensureAuthenticated(options: StatusOptions = {}): Promise<boolean> {
  return (await getAuthenticationStatus(options)) !== 'unauthenticated';
}

let watchersInstalled = false;

// Coming back online or to the foreground is when an unavailable session can come back.
function installSessionWatchers(): void {
  if (watchersInstalled || typeof window === 'undefined') return;
  watchersInstalled = true;
  const check = (): void => {
    if (get(currentUser)?.refreshToken) void getAuthenticationStatus();
  };
  window.addEventListener('online', check);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'visible') check();
  });
}

// Profiles of earlier versions held the tokens themselves: they move to the token store.
async function migrateProfileTokens(): Promise<void> {
  const profile = readSavedProfile();
  if (!profile) return;
  const { token, refreshToken: refresh } = profile;
  writeSavedProfile(profile);
  if (typeof token === 'string' && token && typeof refresh === 'string' && refresh) {
    const userId = (profile.username as string | undefined) || (profile.email as string | undefined);
    await storeSessionTokens(token, refresh, userId, profile.email as string | undefined);
  }
}

async function restoreAtStart(): Promise<void> {
  await sleep(START_DELAY_MS);
  try {
    installSessionWatchers();
    await migrateProfileTokens();
    const restored = await restoreStoredSession();
    if (restored?.refreshToken) {
      adoptStoredSession(restored);
      authSessionStatus.set(statusForToken(restored.token));
      sessionRestored.set(true);
      startTokenRefreshTimer();
      return;
    }
    if (hasSavedProfile()) {
      console.warn('[auth] Could not read the stored session; entering the app while retrying.');
      authSessionStatus.set('temporarily-unavailable');
    } else {
      authSessionStatus.set('unauthenticated');
    }
    sessionRestored.set(true);
    void recoverSessionInBackground();
  } catch (error) {
    console.error('Error in initializeAuth:', error);
    if (hasSavedProfile()) {
      authSessionStatus.set('temporarily-unavailable');
      void recoverSessionInBackground();
    }
    sessionRestored.set(true);
  }
}

/** Restores the stored sign-in; never fails. The same promise is answered until a sign-out. */
export const initializeAuth = (): Promise<void> => restoreFlight.run(restoreAtStart);
