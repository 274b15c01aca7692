// Valid access tokens: taken from the native token store (which refreshes them itself), else
// refreshed here, natively first and then directly against the backend.

import { assertAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { sendToBackend } from '$lib/api/backend';
import { isAccountChangedError } from '$lib/api/errors';
import { API_BASE_URL } from '$lib/config';
import { getAuthToken, refreshAuthToken, storeAuthTokens } from '$lib/native/auth-tokens';
import { get } from 'svelte/store';
import { AuthSessionExpiredError, AuthTemporarilyUnavailableError, isSessionExpiredFailure } from './errors';
import { expireSession } from './sign-out';
import { sleep } from './sleep';
import { refreshFlight } from './slots';
import { authSessionStatus, currentUser, isUsableToken, setCurrentUser } from './state';
import { adoptStoredSession, loadStoredSession, storeSessionTokens } from './stored-session';

export interface RefreshedTokens {
  token: string;
  refreshToken: string;
  [field: string]: unknown;
}

interface RefreshFailureBody {
  error?: string;
  code?: string;
  shouldLogout?: boolean;
  shouldRetry?: boolean;
}

async function failureBody(response: Response): Promise<RefreshFailureBody> {
  try {
    return (await response.json()) as RefreshFailureBody;
  } catch {
    return {
      error: response.statusText || 'Token refresh failed',
      code: 'PARSE_ERROR',
      shouldLogout: response.status === 400 || response.status === 401,
    };
  }
}

// The backend's own refresh, for when the native one failed for a passing reason.
async function refreshDirectly(
  refreshToken: string,
  attempts: number,
  generation: number,
): Promise<RefreshedTokens> {
  for (let attempt = 0; ; attempt++) {
    const last = attempt >= attempts - 1;
    try {
      assertAccountGeneration(generation);
      const response = await sendToBackend('/refresh-token', {
        signing: 'none',
        method: 'POST',
        appHeaders: false,
        correlationId: null,
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ refreshToken }),
      });
      assertAccountGeneration(generation);

      if (response.ok) {
        const answer = (await response.json()) as RefreshedTokens;
        assertAccountGeneration(generation);
        const user = get(currentUser);
        if (user) {
          // The rest of the user's record stays as it is: only the tokens are new.
          setCurrentUser({ ...user, token: answer.token, refreshToken: answer.refreshToken });
          await storeSessionTokens(
            answer.token,
            answer.refreshToken,
            user.username || user.email,
            user.email,
          );
        }
        authSessionStatus.set('authenticated');
        return answer;
      }

      const body = await failureBody(response);
      assertAccountGeneration(generation);
      if (body.shouldLogout) {
        console.warn('Invalid refresh token, logging out user');
        await expireSession();
        throw new AuthSessionExpiredError(body.error || undefined);
      }
      if (body.shouldRetry && !last) {
        await sleep(1000 * 2 ** attempt);
        continue;
      }
      throw new AuthTemporarilyUnavailableError(
        body.error || (last ? 'Unable to refresh the saved session right now.' : 'Token refresh failed'),
      );
    } catch (error) {
      // A refused refresh token has already signed the user out: trying it again cannot help.
      if (isAccountChangedError(error) || error instanceof AuthSessionExpiredError) throw error;
      if (last) {
        if (error instanceof AuthTemporarilyUnavailableError) throw error;
        throw new AuthTemporarilyUnavailableError(error instanceof Error ? error.message : String(error));
      }
      console.warn(`Token refresh attempt ${attempt + 1} failed, retrying...`, error);
    }
  }
}

async function refreshOnce(refreshToken: string, attempts: number): Promise<RefreshedTokens> {
  const generation = getAccountGeneration();
  assertAccountGeneration(generation);
  const user = get(currentUser);
  const userId = user ? user.username || user.email : undefined;

  if (user?.token) {
    // The native refresh works from its own store; seed it with the pair the page holds.
    try {
      await storeAuthTokens({
        token: user.token,
        refreshToken,
        userId,
        email: user.email,
        apiBaseUrl: API_BASE_URL,
      });
    } catch (error) {
      assertAccountGeneration(generation);
      console.warn('Failed to seed the native token store before refreshing:', error);
    }
  }

  let refreshed;
  try {
    assertAccountGeneration(generation);
    refreshed = await refreshAuthToken(API_BASE_URL);
    assertAccountGeneration(generation);
  } catch (error) {
    if (isAccountChangedError(error)) throw error;
    assertAccountGeneration(generation);
    console.warn('Native token refresh failed:', error);
    if (isSessionExpiredFailure(error)) {
      await expireSession();
      throw new AuthSessionExpiredError();
    }
    return refreshDirectly(refreshToken, attempts, generation);
  }

  if (user) {
    setCurrentUser({ ...user, token: refreshed.token, refreshToken: refreshed.refreshToken });
    await storeSessionTokens(refreshed.token, refreshed.refreshToken, userId, user.email);
  }
  return { token: refreshed.token, refreshToken: refreshed.refreshToken };
}

/** Refreshes the session; concurrent callers share one refresh. */
export function refreshToken(refreshTokenValue: string, attempts = 3): Promise<RefreshedTokens> {
  return refreshFlight.run(() => refreshOnce(refreshTokenValue, attempts));
}

/** The new access token, or null when no refresh token is held. */
export async function refreshCurrentSession(): Promise<string | null> {
  const held = get(currentUser)?.refreshToken;
  if (!held) return null;
  try {
    return (await refreshToken(held)).token;
  } catch (error) {
    if (!isAccountChangedError(error) && !isSessionExpiredFailure(error)) {
      authSessionStatus.set('temporarily-unavailable');
    }
    throw error;
  }
}

/** A usable access token, or null; fails only when the account changed meanwhile. */
export async function getValidAuthToken(): Promise<string | null> {
  const generation = getAccountGeneration();
  assertAccountGeneration(generation);
  try {
    const record = await getAuthToken(API_BASE_URL);
    assertAccountGeneration(generation);
    const user = get(currentUser);
    if (user && (record.token !== user.token || record.refreshToken !== user.refreshToken)) {
      setCurrentUser({ ...user, token: record.token, refreshToken: record.refreshToken });
      await storeSessionTokens(
        record.token,
        record.refreshToken,
        user.username || record.userId,
        user.email || record.email,
      );
    }
    authSessionStatus.set('authenticated');
    return record.token;
  } catch (error) {
    if (isAccountChangedError(error)) throw error;
    assertAccountGeneration(generation);
    console.warn('[auth] Native token read failed:', error);
    if (isSessionExpiredFailure(error)) {
      await expireSession();
      return null;
    }
  }

  if (!get(currentUser)?.token) {
    const stored = await loadStoredSession();
    if (stored) adoptStoredSession(stored);
  }
  const user = get(currentUser);
  if (!user?.token) return null;
  if (isUsableToken(user.token)) return user.token;
  if (!user.refreshToken) return null;
  try {
    const refreshed = await refreshToken(user.refreshToken);
    authSessionStatus.set('authenticated');
    return refreshed.token;
  } catch (error) {
    if (isAccountChangedError(error)) throw error;
    console.error('Token refresh failed while getting auth token:', error);
    if (!isSessionExpiredFailure(error)) authSessionStatus.set('temporarily-unavailable');
    return null;
  }
}
