import { redirect } from '@sveltejs/kit';
import { get } from 'svelte/store';
import { authSessionStatus, currentUser, initializeAuth } from '$lib/services/auth';
import { guardRedirect } from '$lib/services/routing/guard';
import type { LayoutLoad } from './$types';

// The interface runs only inside the web view: no server rendering, no prerendering.
export const ssr = false;
export const prerender = false;

// Runs before every navigation (it reads the address): once the stored sign-in has been restored,
// the guard decides whether the page may open. The restore never fails.
export const load: LayoutLoad = async ({ url }) => {
  await initializeAuth();
  const target = guardRedirect(url.pathname, {
    status: get(authSessionStatus),
    requiresUsername: get(currentUser)?.requiresUsername === true,
  });
  if (target) redirect(302, target);
};
