// Links to the maker's web site in the user's language, and sharing a link.

import { get } from 'svelte/store';
import { MAKER_DOMAIN } from '$lib/config';
import { currentLanguage } from '$lib/i18n';

/** True for the maker's domain and its subdomains. */
export function isMakerDomainHost(hostname: string): boolean {
  const host = hostname.toLowerCase();
  return host === MAKER_DOMAIN || host.endsWith(`.${MAKER_DOMAIN}`);
}

/** The URL with the current language's code as its first path segment, on the maker's site only. */
export function localizeSiteUrl(url: string): string {
  const language = get(currentLanguage);
  if (language === 'en') return url;
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return url;
  }
  if (!isMakerDomainHost(parsed.hostname)) return url;
  const path = parsed.pathname;
  if (path.split('/')[1] === language) return url;
  parsed.pathname = path === '/' ? `/${language}` : `/${language}${path}`;
  return parsed.toString();
}

export type ShareOutcome = 'shared' | 'cancelled' | 'copied';

/** Shares a link through the system's share sheet, else copies it to the clipboard. */
export async function shareText(title: string, text: string, url: string): Promise<ShareOutcome> {
  const link = localizeSiteUrl(url);
  if (typeof navigator.share === 'function') {
    try {
      await navigator.share({ title, text, url: link });
      return 'shared';
    } catch (error) {
      if ((error as { name?: unknown } | null)?.name === 'AbortError') return 'cancelled';
      throw error;
    }
  }
  await navigator.clipboard.writeText(`${text}\n${link}`);
  return 'copied';
}
