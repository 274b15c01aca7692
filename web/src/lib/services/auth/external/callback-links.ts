// Sign-in results that come back as links of the application's own schemes.

import { readTokenPayload } from '../token';

export const GOOGLE_CALLBACK_WITHOUT_RESULT = 'Google callback did not contain a token or code';
export const APPLE_CALLBACK_WITHOUT_TOKEN = 'Apple callback did not contain an ID token';

export interface GoogleCallback {
  provider: 'Google';
  state: string | null;
  error: string | null;
  code: string | null;
  idToken: string | null;
}

export interface AppleCallback {
  provider: 'Apple';
  state: string | null;
  error: string | null;
  idToken: string | null;
  firstName: string | null;
  lastName: string | null;
}

export type SignInCallback = GoogleCallback | AppleCallback;

function parts(link: string): { query: URLSearchParams; fragment: URLSearchParams } {
  const hash = link.indexOf('#');
  const beforeHash = hash < 0 ? link : link.slice(0, hash);
  const question = beforeHash.indexOf('?');
  return {
    query: new URLSearchParams(question < 0 ? '' : beforeHash.slice(question + 1)),
    fragment: new URLSearchParams(hash < 0 ? '' : link.slice(hash + 1)),
  };
}

function appleNames(user: string | null): { firstName: string | null; lastName: string | null } {
  const none = { firstName: null, lastName: null };
  if (!user) return none;
  try {
    const name = (JSON.parse(user) as { name?: { firstName?: unknown; lastName?: unknown } } | null)?.name;
    return {
      firstName: typeof name?.firstName === 'string' ? name.firstName : null,
      lastName: typeof name?.lastName === 'string' ? name.lastName : null,
    };
  } catch {
    return none;
  }
}

/** The sign-in result a link carries, or null when the link is no sign-in callback. */
export function parseSignInCallback(link: string): SignInCallback | null {
  if (link.includes('google-callback') || link.includes('oauthredirect')) {
    const { query, fragment } = parts(link);
    return {
      provider: 'Google',
      state: query.get('state') ?? fragment.get('state'),
      error: query.get('error') ?? fragment.get('error'),
      code: link.includes('code=') ? query.get('code') : null,
      idToken: fragment.get('id_token'),
    };
  }
  if (link.includes('apple-callback')) {
    const { query, fragment } = parts(link);
    return {
      provider: 'Apple',
      state: query.get('state') ?? fragment.get('state'),
      error: query.get('error') ?? fragment.get('error'),
      idToken: query.get('id_token') ?? fragment.get('id_token'),
      ...appleNames(query.get('user')),
    };
  }
  return null;
}

/** The `nonce` claim of an identity token, or null. */
export function nonceOf(idToken: string): string | null {
  const nonce = readTokenPayload(idToken)?.nonce;
  return typeof nonce === 'string' ? nonce : null;
}
