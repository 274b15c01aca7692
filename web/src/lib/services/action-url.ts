// Opens the target of a notification, a link of the home page or an address handed in by script
// from outside the interface. Such targets come from the backend or from outside, so only two
// kinds are followed: pages of the maker's site over https (in the system browser) and pages of
// the interface itself.

import { goto } from '$app/navigation';
import { openUrl } from '$lib/native/opener';
import { outsidePath } from '$lib/routes';
import { isMakerDomainHost } from '$lib/utils/site-links';

const WEB_ADDRESS = /^https?:\/\//i;

/** True for an https address on the maker's domain or one of its subdomains. */
export function isMakerSiteUrl(url: string): boolean {
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return false;
  }
  return parsed.protocol === 'https:' && isMakerDomainHost(parsed.hostname);
}

// One leading slash names a page of the interface; two (or a backslash, which browsers read as a
// slash) would name another host.
const isInterfacePath = (url: string): boolean => url.startsWith('/') && !/^\/[/\\]/.test(url);

export async function navigateToActionUrl(url: string): Promise<void> {
  if (!url) return;
  if (WEB_ADDRESS.test(url)) {
    if (!isMakerSiteUrl(url)) {
      console.warn('Refused to open an address outside the maker’s site:', url);
      return;
    }
    try {
      await openUrl(url);
    } catch {
      window.open(url, '_blank');
    }
    return;
  }
  if (!isInterfacePath(url)) {
    console.warn('Refused to open an address that is not a page of the application:', url);
    return;
  }
  await goto(outsidePath(url));
}
