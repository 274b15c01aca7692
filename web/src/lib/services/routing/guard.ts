// Where a navigation may go, given who is signed in. A session that is only temporarily
// unavailable still counts as signed in: its user keeps working on stored data.

import type { AuthSessionStatus } from '$lib/services/auth';
import { APP_AREA_PREFIX, routes, SIGN_UP_PREFIX } from '$lib/routes';

export interface GuardState {
  status: AuthSessionStatus;
  /** The signed-in account has no user name yet. */
  requiresUsername: boolean;
}

/** The address to redirect to, or null when the path may be opened as it is. */
export function guardRedirect(path: string, { status, requiresUsername }: GuardState): string | null {
  const signedIn = status !== 'unauthenticated';
  const setUsername = routes.setUsername();
  if (signedIn && requiresUsername && path !== setUsername) return setUsername;
  if (path === setUsername && !signedIn) return routes.signIn();
  if (path.startsWith(APP_AREA_PREFIX) && !signedIn) return routes.signIn();
  if ((path === routes.signIn() || path.startsWith(SIGN_UP_PREFIX)) && signedIn) return routes.home();
  return null;
}
