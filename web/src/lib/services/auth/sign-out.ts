// Signing out, and clearing what belongs to an account at every sign-in and sign-out.

import { beginAccountSwitch } from '$lib/api/account-generation';
import { clearAuthTokens } from '$lib/native/auth-tokens';
import { runAccountResets } from './account-reset';
import { deleteLegacyTokenFile, removeLegacyVaultTokens } from './legacy-stores';
import { removeSavedProfile } from './saved-profile';
import { logoutFlight, refreshFlight, restoreFlight } from './slots';
import { authSessionStatus, currentUser } from './state';
import { stopTokenRefreshTimer } from './stored-session';

/** Read by the sign-in page before it handles the links the application was opened with. */
export const BLOCK_DEEP_LINK_KEY = 'pelmora_block_deeplink';

/** Clears per-account state in its fixed order; every failure is logged and the next one runs. */
export async function resetAccountScopedState(reason: string): Promise<void> {
  beginAccountSwitch();
  refreshFlight.forget();
  await runAccountResets(reason);
}

async function signOut(): Promise<void> {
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
  await resetAccountScopedState('logout');
}

/** Signs the user out; concurrent callers share one sign-out. */
export const logout = (): Promise<void> => logoutFlight.run(signOut);

/** Resolves when no sign-out is running; a sign-in waits for it before it starts. */
export async function waitForLogout(): Promise<void> {
  await logoutFlight.running;
}
