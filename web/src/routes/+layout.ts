import { initializeAuth } from '$lib/services/auth';
import type { LayoutLoad } from './$types';

// The interface runs only inside the web view: no server rendering, no prerendering.
export const ssr = false;
export const prerender = false;

// Pages render once the stored sign-in has been restored; the restore never fails.
export const load: LayoutLoad = async () => {
  await initializeAuth();
};
