// A sign-in with Google or Apple through the system browser. One attempt runs at a time, from the
// click to its result, a failure, the user's return without a result or the time limit. The result
// reaches the page from the provider's loopback server (an event) or as a link of the
// application's own scheme; both count only for the attempt that is pending, with its state, and
// the attempt's listeners go when it ends, so that a late result cannot sign in twice.

import { SIGN_IN_PROVIDERS } from '$lib/config';
import { openUrl } from '$lib/native/opener';
import type { UnlistenFn } from '$lib/native/core';
import {
  onAppleOAuthToken,
  onGoogleOAuthCode,
  onGoogleOAuthToken,
  startAppleOAuthServer,
  startGoogleOAuthServer,
} from '$lib/native/oauth';
import { loginWithExternal } from '../calls';
import { BLOCK_DEEP_LINK_KEY } from '../sign-out';
import type { AuthUser } from '../state';
import {
  APPLE_CALLBACK_WITHOUT_TOKEN,
  GOOGLE_CALLBACK_WITHOUT_RESULT,
  nonceOf,
  parseSignInCallback,
} from './callback-links';
import { appleAuthorizationUrl, appleState, exchangeGoogleCode, googleAuthorizationUrl } from './providers';
import { codeChallenge, randomSecret } from './secrets';

export type Provider = 'Google' | 'Apple';

/** The time an attempt may wait for its result. */
export const ATTEMPT_TIMEOUT_MS = 300_000;
/** How long after the return from the browser a result may still come. */
export const RETURN_GRACE_MS = 3000;
export const TIMED_OUT = 'External login timed out';
export const CANCELLED = 'External login was cancelled';
export const FOREIGN_TOKEN = 'The identity token was not issued for this sign-in';

export interface BrowserSignInHooks {
  /** The browser was opened for a Google attempt. */
  browserOpened(provider: Provider): void;
  /** The attempt signed in; the page goes on into the application. */
  signedIn(user: AuthUser): void;
  /** The attempt failed; the cause is logged already. */
  failed(provider: Provider): void;
}

interface Attempt {
  provider: Provider;
  /** What the result must carry back: Google's random state, or Apple's "port:{port}". */
  state: string | null;
  /** Apple's nonce, which the identity token must claim. */
  nonce: string | null;
  codeVerifier: string | null;
  redirectUri: string | null;
  listeners: UnlistenFn[];
}

export class BrowserSignIn {
  #pendingProvider = $state<Provider | null>(null);
  #completing = $state(false);
  #leftForBrowser = $state(false);
  #attempt: Attempt | null = null;
  #attemptTimer: ReturnType<typeof setTimeout> | null = null;
  #returnTimer: ReturnType<typeof setTimeout> | null = null;
  #hooks: BrowserSignInHooks;

  constructor(hooks: BrowserSignInHooks) {
    this.#hooks = hooks;
  }

  /** The provider of the attempt under way; null when none runs. */
  get pendingProvider(): Provider | null {
    return this.#pendingProvider;
  }

  /** The attempt's result came back and is being turned into a session. */
  get completing(): boolean {
    return this.#completing;
  }

  /** The window lost the focus to the browser during the attempt. */
  get leftForBrowser(): boolean {
    return this.#leftForBrowser;
  }

  async start(provider: Provider): Promise<void> {
    if (this.#pendingProvider !== null) return;
    const attempt: Attempt = {
      provider,
      state: null,
      nonce: null,
      codeVerifier: null,
      redirectUri: null,
      listeners: [],
    };
    this.#begin(attempt);
    try {
      localStorage.removeItem(BLOCK_DEEP_LINK_KEY);
    } catch {
      // Without storage there is no block to lift.
    }
    try {
      if (provider === 'Google') await this.#startGoogle(attempt);
      else await this.#startApple(attempt);
    } catch (error) {
      this.#fail(attempt, error);
    }
  }

  /** Handles a link of the application's own scheme that may carry a sign-in result. */
  handleLink(link: string): void {
    const callback = parseSignInCallback(link);
    const attempt = this.#attempt;
    if (!callback || !attempt || this.#completing || attempt.provider !== callback.provider) return;
    // Only the attempt that asked for this result may use it.
    if (callback.state === null || callback.state !== attempt.state) return;
    if (callback.error) {
      this.#fail(attempt, new Error(callback.error));
      return;
    }
    if (callback.provider === 'Google') {
      const { code, idToken } = callback;
      if (code) {
        const google = SIGN_IN_PROVIDERS.google;
        void this.#complete(attempt, async () =>
          loginWithExternal(
            'google',
            await exchangeGoogleCode(code, {
              clientId: google.mobileClientId,
              redirectUri: `${google.mobileScheme}:/oauthredirect`,
              codeVerifier: attempt.codeVerifier ?? '',
            }),
          ),
        );
      } else if (idToken) void this.#complete(attempt, () => loginWithExternal('google', idToken));
      else this.#fail(attempt, new Error(GOOGLE_CALLBACK_WITHOUT_RESULT));
      return;
    }
    const { idToken, firstName, lastName } = callback;
    if (idToken) void this.#completeApple(attempt, idToken, firstName, lastName);
    else this.#fail(attempt, new Error(APPLE_CALLBACK_WITHOUT_TOKEN));
  }

  /** Follows the page's visibility: a return from the browser without a result ends the attempt. */
  visibilityChanged(hidden: boolean): void {
    const attempt = this.#attempt;
    if (!attempt || this.#completing) return;
    if (hidden) {
      this.#leftForBrowser = true;
      return;
    }
    if (!this.#leftForBrowser) return;
    this.#clearReturnTimer();
    this.#returnTimer = setTimeout(() => {
      if (this.#attempt === attempt && this.#leftForBrowser && !this.#completing) {
        this.#fail(attempt, new Error(CANCELLED));
      }
    }, RETURN_GRACE_MS);
  }

  /** Ends a pending attempt without a message; the page calls it when it closes. */
  dispose(): void {
    if (this.#attempt) this.#end(this.#attempt);
  }

  async #startGoogle(attempt: Attempt): Promise<void> {
    attempt.state = randomSecret();
    attempt.codeVerifier = randomSecret();
    const challenge = await codeChallenge(attempt.codeVerifier);
    const port = await startGoogleOAuthServer(attempt.state);
    const redirectUri = `http://localhost:${port}`;
    attempt.redirectUri = redirectUri;
    await this.#listen(attempt, () =>
      onGoogleOAuthToken(
        (idToken) => void this.#complete(attempt, () => loginWithExternal('google', idToken)),
      ),
    );
    await this.#listen(attempt, () =>
      onGoogleOAuthCode((code) => {
        const google = SIGN_IN_PROVIDERS.google;
        void this.#complete(attempt, async () =>
          loginWithExternal(
            'google',
            await exchangeGoogleCode(code, {
              clientId: google.clientId,
              clientSecret: google.clientSecret,
              redirectUri,
              codeVerifier: attempt.codeVerifier ?? '',
            }),
          ),
        );
      }),
    );
    if (!this.#isCurrent(attempt)) return;
    await openUrl(googleAuthorizationUrl(redirectUri, attempt.state, challenge));
    this.#hooks.browserOpened('Google');
  }

  async #startApple(attempt: Attempt): Promise<void> {
    attempt.nonce = randomSecret();
    const port = await startAppleOAuthServer(attempt.nonce);
    attempt.state = appleState(port);
    await this.#listen(attempt, () =>
      onAppleOAuthToken((result) => {
        const name = result.user?.name;
        void this.#completeApple(attempt, result.id_token, name?.firstName, name?.lastName);
      }),
    );
    if (!this.#isCurrent(attempt)) return;
    await openUrl(appleAuthorizationUrl(port, attempt.nonce));
  }

  #completeApple(
    attempt: Attempt,
    idToken: string,
    firstName: string | null | undefined,
    lastName: string | null | undefined,
  ): Promise<void> {
    return this.#complete(attempt, () => {
      // A token that does not claim this attempt's nonce was obtained for another sign-in.
      if (nonceOf(idToken) !== attempt.nonce) throw new Error(FOREIGN_TOKEN);
      return loginWithExternal('apple', idToken, firstName, lastName);
    });
  }

  // Registers a listener for the attempt; one that arrives after the attempt ended goes at once.
  async #listen(attempt: Attempt, subscribe: () => Promise<UnlistenFn>): Promise<void> {
    const unlisten = await subscribe();
    if (this.#isCurrent(attempt)) attempt.listeners.push(unlisten);
    else unlisten();
  }

  async #complete(attempt: Attempt, signIn: () => Promise<AuthUser>): Promise<void> {
    if (!this.#isCurrent(attempt) || this.#completing) return;
    this.#removeListeners(attempt);
    this.#begin(attempt);
    this.#completing = true;
    try {
      const user = await signIn();
      try {
        localStorage.setItem(BLOCK_DEEP_LINK_KEY, '1');
      } catch {
        // The block only keeps an old start link from signing in again.
      }
      this.#hooks.signedIn(user);
    } catch (error) {
      this.#fail(attempt, error);
    } finally {
      this.#completing = false;
      this.#end(attempt);
    }
  }

  #fail(attempt: Attempt, error: unknown): void {
    if (!this.#isCurrent(attempt)) return;
    console.error(`${attempt.provider} login failed:`, error);
    this.#end(attempt);
    this.#hooks.failed(attempt.provider);
  }

  #isCurrent(attempt: Attempt): boolean {
    return this.#attempt === attempt;
  }

  // Starts (or restarts) the attempt and its time limit.
  #begin(attempt: Attempt): void {
    this.#clearTimers();
    this.#attempt = attempt;
    this.#pendingProvider = attempt.provider;
    this.#leftForBrowser = false;
    this.#attemptTimer = setTimeout(() => {
      if (this.#isCurrent(attempt)) this.#fail(attempt, new Error(TIMED_OUT));
    }, ATTEMPT_TIMEOUT_MS);
  }

  #end(attempt: Attempt): void {
    if (!this.#isCurrent(attempt)) return;
    this.#clearTimers();
    this.#removeListeners(attempt);
    this.#attempt = null;
    this.#pendingProvider = null;
    this.#leftForBrowser = false;
  }

  #removeListeners(attempt: Attempt): void {
    for (const unlisten of attempt.listeners.splice(0)) unlisten();
  }

  #clearReturnTimer(): void {
    if (this.#returnTimer !== null) clearTimeout(this.#returnTimer);
    this.#returnTimer = null;
  }

  #clearTimers(): void {
    if (this.#attemptTimer !== null) clearTimeout(this.#attemptTimer);
    this.#attemptTimer = null;
    this.#clearReturnTimer();
  }
}
