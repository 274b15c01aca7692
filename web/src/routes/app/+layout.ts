import { redirect } from '@sveltejs/kit';
import { get } from 'svelte/store';
import { routes } from '$lib/routes';
import { authSessionStatus, initializeAuth, startTokenRefreshTimer } from '$lib/services/auth';
import type { LayoutLoad } from './$types';

// Only a signed-in user (or one whose session is temporarily unavailable) enters; the native
// background refresh keeps the session's token valid meanwhile.
export const load: LayoutLoad = async () => {
  await initializeAuth();
  if (get(authSessionStatus) === 'unauthenticated') redirect(302, routes.signIn());
  startTokenRefreshTimer();
};
