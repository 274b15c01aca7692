// What the shared-analysis address carries, which request it leads to, and the address without
// the link token, so that the token stays out of the history, bookmarks and later copies.

export interface ShareInputs {
  token: string;
  shareId: string;
}

export type ShareRequest = { kind: 'received'; shareId: string } | { kind: 'token'; token: string } | null;

const LINK_TOKEN = /^[0-9a-f]{64}$/i;
const SHARE_ID = /^[0-9a-f-]{36}$/i;

export const isLinkToken = (token: string): boolean => LINK_TOKEN.test(token);
export const isShareId = (shareId: string): boolean => SHARE_ID.test(shareId);

/** The fragment's token wins over the query's. */
export function readShareInputs(url: URL): ShareInputs {
  const fragment = new URLSearchParams(url.hash.replace(/^#/, ''));
  return {
    token: fragment.get('token') ?? url.searchParams.get('token') ?? '',
    shareId: url.searchParams.get('share') ?? '',
  };
}

/** A malformed token or share id asks nothing: the page says the link is unavailable. */
export function shareRequest(inputs: ShareInputs, signedIn: boolean): ShareRequest {
  if (signedIn && isShareId(inputs.shareId)) return { kind: 'received', shareId: inputs.shareId };
  if (isLinkToken(inputs.token)) return { kind: 'token', token: inputs.token };
  return null;
}

/** The query and fragment without any `token`, to follow the page's path; null when neither has one. */
export function addressWithoutToken(url: URL): string | null {
  const query = new URLSearchParams(url.search);
  const fragment = new URLSearchParams(url.hash.replace(/^#/, ''));
  if (!query.has('token') && !fragment.has('token')) return null;
  query.delete('token');
  fragment.delete('token');
  const search = query.toString();
  const hash = fragment.toString();
  return `${search ? `?${search}` : ''}${hash ? `#${hash}` : ''}`;
}
