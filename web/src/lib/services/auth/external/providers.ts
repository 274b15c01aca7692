// The two providers' side of a browser sign-in: where the browser goes, and Google's exchange of
// an authorization code for an identity token.

import { API_BASE_URL, SIGN_IN_PROVIDERS } from '$lib/config';
import { fetch } from '$lib/native/http';

export const GOOGLE_SCOPE = 'email profile openid';
export const GOOGLE_EXCHANGE_FAILED = 'Google token exchange failed with status ';
export const NO_ID_TOKEN = 'Login failed. Please check your credentials.';

/** The backend receives Apple's form post here and sends the browser on to the loopback server. */
export const APPLE_REDIRECT_URI = `${API_BASE_URL}/apple-auth-callback`;

// Blanks as "%20": the providers read "+" in a query differently.
const query = (params: [string, string][]): string =>
  params.map(([name, value]) => `${name}=${encodeURIComponent(value)}`).join('&');

export function googleAuthorizationUrl(redirectUri: string, state: string, challenge: string): string {
  const google = SIGN_IN_PROVIDERS.google;
  return `${google.authorizationEndpoint}?${query([
    ['client_id', google.clientId],
    ['redirect_uri', redirectUri],
    ['response_type', 'code'],
    ['scope', GOOGLE_SCOPE],
    ['access_type', 'offline'],
    ['state', state],
    ['code_challenge', challenge],
    ['code_challenge_method', 'S256'],
  ])}`;
}

/** Apple's state names the loopback port, which the backend's callback reads. */
export const appleState = (port: number): string => `port:${port}`;

export function appleAuthorizationUrl(port: number, nonce: string): string {
  const apple = SIGN_IN_PROVIDERS.apple;
  // The response type and scope are written encoded already, as Apple expects them.
  return (
    `${apple.authorizationEndpoint}?client_id=${encodeURIComponent(apple.servicesId)}` +
    `&redirect_uri=${encodeURIComponent(APPLE_REDIRECT_URI)}&response_type=code%20id_token&scope=name%20email` +
    `&response_mode=form_post&state=${encodeURIComponent(appleState(port))}&nonce=${encodeURIComponent(nonce)}`
  );
}

export interface CodeExchange {
  clientId: string;
  /** Only the desktop client has one. */
  clientSecret?: string;
  redirectUri: string;
  codeVerifier: string;
}

/** Exchanges Google's authorization code at the token endpoint; answers the identity token. */
export async function exchangeGoogleCode(code: string, exchange: CodeExchange): Promise<string> {
  const form = new URLSearchParams({ code, client_id: exchange.clientId });
  if (exchange.clientSecret) form.set('client_secret', exchange.clientSecret);
  form.set('redirect_uri', exchange.redirectUri);
  form.set('grant_type', 'authorization_code');
  form.set('code_verifier', exchange.codeVerifier);
  const response = await fetch(SIGN_IN_PROVIDERS.google.tokenEndpoint, {
    method: 'POST',
    headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
    body: form.toString(),
  });
  if (!response.ok) throw new Error(`${GOOGLE_EXCHANGE_FAILED}${response.status}`);
  const answer = (await response.json()) as { id_token?: unknown };
  if (typeof answer.id_token !== 'string' || answer.id_token === '') throw new Error(NO_ID_TOKEN);
  return answer.id_token;
}
