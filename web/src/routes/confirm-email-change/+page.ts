import { error, redirect } from '@sveltejs/kit';
import { routes } from '$lib/routes';
import { advancedCache, CacheKeys } from '$lib/services/cache';
import { confirmEmailChange, TOKEN_REQUIRED } from '$lib/services/auth/calls';
import type { PageLoad } from './$types';

// The link of the e-mail that confirms a changed address: resolved before anything is drawn,
// it either opens the profile or fails on the router's error page.
export const load: PageLoad = async ({ url }) => {
  const token = url.searchParams.get('token');
  if (!token) error(400, TOKEN_REQUIRED);
  const outcome = await confirmEmailChange(token);
  if (!outcome.ok) error(outcome.unreachable ? 500 : 400, outcome.message);
  // The cached profile still holds the old address.
  await advancedCache.delete(CacheKeys.USER_PROFILE);
  redirect(302, `${routes.user()}?email_changed=true`);
};
