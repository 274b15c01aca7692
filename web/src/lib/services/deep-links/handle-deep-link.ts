// Routing of the links that reach the running application: its own `pelmora` scheme and links to
// the maker's web site. One kind leads to a screen, an analysis that another user shared; every
// other link is ignored without a message.

import { goto } from '$app/navigation';
import { MAKER_DOMAIN } from '$lib/config';
import { query, routes } from '$lib/routes';

const SHARE_TOKEN = /^[0-9a-fA-F]{64}$/;

const isSiteHost = (host: string): boolean => host === MAKER_DOMAIN || host === `www.${MAKER_DOMAIN}`;

// The site's path without a leading language segment ("/de/...") and one trailing "/".
function sitePath(pathname: string): string {
  const path = /^\/[a-z]{2}\//.test(pathname) ? pathname.slice(3) : pathname;
  return path.endsWith('/') ? path.slice(0, -1) : path;
}

/** The share token a link carries, or null when the link leads nowhere. */
export function sharedAnalysisToken(link: string): string | null {
  let url: URL;
  try {
    url = new URL(link);
  } catch {
    return null;
  }
  let token: string;
  if (url.protocol === 'https:' && isSiteHost(url.hostname)) {
    if (sitePath(url.pathname) !== routes.sharedAnalysis()) return null;
    token = new URLSearchParams(url.hash.slice(1)).get('token') ?? url.searchParams.get('token') ?? '';
  } else if (url.protocol === 'pelmora:' && url.hostname === 'shared-analysis') {
    token = url.searchParams.get('token') ?? '';
  } else {
    return null;
  }
  return SHARE_TOKEN.test(token) ? token : null;
}

/** Opens the screen a link leads to; never throws. */
export async function handleDeepLink(link: string): Promise<void> {
  const token = sharedAnalysisToken(link);
  if (token === null) return;
  try {
    await goto(routes.sharedAnalysis(query({ token })));
  } catch (error) {
    console.error('Failed to open the deep link:', error);
  }
}
