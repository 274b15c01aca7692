// The loopback sign-in servers. Each start begins one browser sign-in attempt: it closes the
// provider's previous server and answers the port of the new one, which hands the attempt's result
// to the page as an event and then ends (or ends unused after five minutes).

import type { AppleOAuthToken } from './events';
import { invoke, listen, type UnlistenFn } from './core';

export type { AppleOAuthToken } from './events';

/** `state` is the attempt's random state: only a callback that carries it back is accepted. */
export const startGoogleOAuthServer = (state: string): Promise<number> =>
  invoke('start_google_oauth_server', { state });

/** `nonce` is the attempt's random nonce: only an identity token that claims it is accepted. */
export const startAppleOAuthServer = (nonce: string): Promise<number> =>
  invoke('start_apple_oauth_server', { nonce });

export function onGoogleOAuthCode(handler: (code: string) => void): Promise<UnlistenFn> {
  return listen('google-oauth-code', (event) => handler(event.payload));
}

export function onGoogleOAuthToken(handler: (idToken: string) => void): Promise<UnlistenFn> {
  return listen('google-oauth-token', (event) => handler(event.payload));
}

export function onAppleOAuthToken(handler: (result: AppleOAuthToken) => void): Promise<UnlistenFn> {
  return listen('apple-oauth-token', (event) => handler(event.payload));
}
