// Backend paths of one analysis. An id may come from a route, a notification or a deep link, so it
// is always percent-encoded: "../../users/me" must stay one path segment and never re-target a call.

import { API_BASE_URL } from '$lib/config';

/** "/analyses/{id}" followed by `rest`, with the id as one encoded segment. */
export const analysisPath = (id: string, rest = ''): string => `/analyses/${encodeURIComponent(id)}${rest}`;

/** A query string ("?a=1&b=2") of the given values, each encoded; absent values are left off. */
export function queryString(values: Record<string, string | number | null | undefined>): string {
  const parameters = new URLSearchParams();
  for (const [name, value] of Object.entries(values)) {
    if (value !== undefined && value !== null) parameters.set(name, String(value));
  }
  const text = parameters.toString();
  return text ? `?${text}` : '';
}

/**
 * A download address from the backend: one that begins with "/" lies on the API's own origin, so
 * that origin goes in front of it; any other address is answered as it is.
 */
export function absoluteDownloadUrl(address: string): string {
  if (!address.startsWith('/')) return address;
  try {
    return `${new URL(API_BASE_URL).origin}${address}`;
  } catch {
    return address;
  }
}
