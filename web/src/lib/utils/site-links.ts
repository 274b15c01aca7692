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

/**
 * Copies a text to the clipboard. The web view accepts a write only while the press that asked for
 * it is being handled, so the write starts at once and the text may still be on its way (a link the
 * backend is making, say).
 */
export async function copyText(text: string | Promise<string>): Promise<'copied'> {
  const clipboard = navigator.clipboard;
  if (typeof ClipboardItem === 'function' && typeof clipboard.write === 'function') {
    const blob = Promise.resolve(text).then((value) => new Blob([value], { type: 'text/plain' }));
    await clipboard.write([new ClipboardItem({ 'text/plain': blob })]);
  } else {
    await clipboard.writeText(await text);
  }
  return 'copied';
}

/** Shares a link through the system's share sheet, else copies text and link to the clipboard. */
export async function shareText(
  title: string,
  text: string,
  url: string | Promise<string>,
): Promise<ShareOutcome> {
  if (typeof navigator.share !== 'function') {
    return copyText(Promise.resolve(url).then((link) => `${text}\n${localizeSiteUrl(link)}`));
  }
  const link = localizeSiteUrl(await url);
  try {
    await navigator.share({ title, text, url: link });
    return 'shared';
  } catch (error) {
    if ((error as { name?: unknown } | null)?.name === 'AbortError') return 'cancelled';
    throw error;
  }
}
