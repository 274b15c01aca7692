// Signing out, and clearing what belongs to an account at every sign-in and sign-out.

import { get } from 'svelte/store';
import { beginAccountSwitch } from '$lib/api/account-generation';
import { clearAuthTokens } from '$lib/native/auth-tokens';
import { routes } from '$lib/routes';
import { runAccountResets, type AccountResetName } from './account-reset';
import { deleteLegacyTokenFile, removeLegacyVaultTokens } from './legacy-stores';
import { removeSavedProfile } from './saved-profile';
import { logoutFlight, refreshFlight, restoreFlight } from './slots';
import { authSessionStatus, currentUser, getCurrentUserId, lostSession } from './state';
import { stopTokenRefreshTimer } from './stored-session';

/** Read by the sign-in page before it handles the links the application was opened with. */
export const BLOCK_DEEP_LINK_KEY = 'pelmora_block_deeplink';

/**
 * Clears per-account state in its fixed order, but for the stores named in `keep`; every failure
 * is logged and the next one runs.
 */
export async function resetAccountScopedState(
  reason: string,
  keep: readonly AccountResetName[] = [],
): Promise<void> {
  beginAccountSwitch();
  refreshFlight.forget();
  await runAccountResets(reason, keep);
}

// A lost session keeps the offline copies: they still belong to the account that will most likely
// sign in again, and a sign-in of another account clears them.
const KEPT_WHEN_LOST: readonly AccountResetName[] = ['offline snapshots'];

async function signOut(keep: readonly AccountResetName[] = []): Promise<void> {
  beginAccountSwitch();
  stopTokenRefreshTimer();
  currentUser.set(null);
  authSessionStatus.set('unauthenticated');
  removeSavedProfile();
  restoreFlight.forget();
  try {
    localStorage.setItem(BLOCK_DEEP_LINK_KEY, '1');
  } catch {
    // Without storage the sign-in page simply handles the links.
  }
  try {
    await removeLegacyVaultTokens();
  } catch {
    // Legacy stores are best effort.
  }
  try {
    await deleteLegacyTokenFile();
  } catch {
    // Legacy stores are best effort.
  }
  try {
    await clearAuthTokens();
  } catch (error) {
    console.error('Failed to clear native auth tokens:', error);
  }
  await resetAccountScopedState('logout', keep);
}

/** Signs the user out; concurrent callers share one sign-out. */
export const logout = (): Promise<void> =>
  logoutFlight.run(() => {
    lostSession.set(null);
    return signOut();
  });

/** Signs out and loads the interface afresh at the sign-in page, so that nothing of the session stays in memory. */
export async function logoutAndReload(): Promise<void> {
  await logout();
  window.location.assign(routes.signIn());
}

/**
 * Signs the user out because the backend refused to renew the session. The sign-in page tells
 * them why; the changes waiting on the device and the offline copies of the lists stay for when
 * the same account signs in again.
 */
export function expireSession(): Promise<void> {
  return logoutFlight.run(() => {
    lostSession.set({ userId: getCurrentUserId() });
    return signOut(KEPT_WHEN_LOST);
  });
}

/** The stores a sign-in keeps: the offline copies, when the account that lost its session is back. */
export function keptAtSignIn(userId: string | null): readonly AccountResetName[] {
  const lost = get(lostSession);
  return lost && lost.userId !== null && lost.userId === userId ? KEPT_WHEN_LOST : [];
}

/** Resolves when no sign-out is running; a sign-in waits for it before it starts. */
export async function waitForLogout(): Promise<void> {
  await logoutFlight.running;
}
