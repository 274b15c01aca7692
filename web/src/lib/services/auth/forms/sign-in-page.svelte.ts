// The sign-in page's state and behaviour: the password form, the outside sign-ins and the way on
// into the application. The page only draws it.

import { toast } from 'svelte-sonner';
import { get } from 'svelte/store';
import { t } from '$lib/i18n';
import { getCurrent, onOpenUrl } from '$lib/native/deepLink';
import type { UnlistenFn } from '$lib/native/core';
import { notifyFailure } from '$lib/services/failure-report';
import { dismissAppSplash } from '$lib/services/startup/splash';
import { loginUser } from '../calls';
import { BrowserSignIn, type Provider } from '../external/browser-sign-in.svelte';
import { ensureAuthenticated, initializeAuth } from '../restore';
import { hasSavedProfile } from '../saved-profile';
import { BLOCK_DEEP_LINK_KEY } from '../sign-out';
import { currentUser, lostSession, sessionRecoveryActive, type AuthUser } from '../state';

/** How long the check of a stored session may wait for the network before the page decides. */
export const SESSION_CHECK_BUDGET_MS = 3000;
/**
 * How long the page waits for a session recovery in the background before it shows itself, when
 * somebody was signed in on this device.
 */
export const RECOVERY_WAIT_MS = 6000;

const INVALID_CREDENTIAL_TEXTS = ['Invalid username or password.', 'Invalid email or password.'];

export interface SignInNavigation {
  /** Goes into the application. */
  toApp(): void;
  /** Goes on after an outside sign-in, replacing the sign-in page in the history. */
  afterExternalSignIn(user: AuthUser): void;
}

export interface SignInErrors {
  identifier: string;
  password: string;
  general: string;
  isEmailVerification: boolean;
}

const noErrors = (): SignInErrors => ({
  identifier: '',
  password: '',
  general: '',
  isEmailVerification: false,
});

const translate = (key: string): string => get(t)(key);

function waitUntilRecovered(limitMs: number): Promise<void> {
  if (!get(sessionRecoveryActive)) return Promise.resolve();
  return new Promise((resolve) => {
    let unsubscribe: (() => void) | null = null;
    const timer = setTimeout(finish, limitMs);
    function finish(): void {
      clearTimeout(timer);
      unsubscribe?.();
      resolve();
    }
    unsubscribe = sessionRecoveryActive.subscribe((active) => {
      if (!active) queueMicrotask(finish);
    });
  });
}

export class SignInPage {
  #identifier = $state('');
  #password = $state('');
  #showPassword = $state(false);
  #submitting = $state(false);
  #errors = $state<SignInErrors>(noErrors());
  #verificationEmail = $state('');
  readonly #external: BrowserSignIn;
  #navigation: SignInNavigation;
  #closed = false;
  #cleanups: (() => void)[] = [];
  // Not drawn, so a plain set.
  // eslint-disable-next-line svelte/prefer-svelte-reactivity
  #handledLinks = new Set<string>();
  #sessionLost = $state(get(lostSession) !== null);

  constructor(navigation: SignInNavigation) {
    this.#navigation = navigation;
    this.#external = new BrowserSignIn({
      browserOpened: () => toast.info(translate('notices.finishLoginInBrowser')),
      signedIn: (user) => {
        this.#navigation.afterExternalSignIn(user);
        toast.success(translate('auth.loginSuccess'));
      },
      failed: () => {
        this.#errors.general = translate('auth.loginFailed');
        notifyFailure(this.#errors.general);
      },
    });
  }

  // The inputs bind to these three.
  get identifier(): string {
    return this.#identifier;
  }
  set identifier(value: string) {
    this.#identifier = value;
  }
  get password(): string {
    return this.#password;
  }
  set password(value: string) {
    this.#password = value;
  }
  get showPassword(): boolean {
    return this.#showPassword;
  }
  set showPassword(shown: boolean) {
    this.#showPassword = shown;
  }

  get submitting(): boolean {
    return this.#submitting;
  }

  /** The texts under the fields and above the form; empty where there is none. */
  get errors(): Readonly<SignInErrors> {
    return this.#errors;
  }

  /** Why the user is here again, when their session ended without a sign-out; else empty. */
  get sessionEndedNotice(): string {
    return this.#sessionLost ? translate('auth.sessionEnded') : '';
  }

  /** The address the verification e-mail goes to again, when the sign-in asked for it. */
  get verificationEmail(): string {
    return this.#verificationEmail;
  }

  /** The sign-ins through the browser. */
  get external(): BrowserSignIn {
    return this.#external;
  }

  get busy(): boolean {
    return this.#submitting || this.#external.pendingProvider !== null;
  }

  /** The page's start; answers when the page is ready for input (or has gone on). */
  async open(): Promise<void> {
    const onVisibility = () => this.#external.visibilityChanged(document.visibilityState === 'hidden');
    document.addEventListener('visibilitychange', onVisibility);
    this.#cleanups.push(() => document.removeEventListener('visibilitychange', onVisibility));

    await initializeAuth();
    if (this.#closed) return;
    if (await ensureAuthenticated({ networkBudgetMs: SESSION_CHECK_BUDGET_MS })) {
      this.#navigation.toApp();
      return;
    }
    if (this.#closed) return;
    this.#cleanups.push(
      currentUser.subscribe((user) => {
        if (user?.refreshToken && this.#external.pendingProvider === null) this.#navigation.toApp();
      }),
    );
    // Only a device that somebody was signed in on has a session to recover. On a fresh one the
    // recovery finds nothing, and a new user would look at the splash for six seconds for it; a
    // session that still turns up there reaches the subscription above.
    if (hasSavedProfile()) {
      await waitUntilRecovered(RECOVERY_WAIT_MS);
      if (this.#closed) return;
    }
    if (!get(currentUser)?.refreshToken) dismissAppSplash();
    await this.#followLinks();
  }

  close(): void {
    this.#closed = true;
    for (const cleanup of this.#cleanups.splice(0)) cleanup();
    this.#external.dispose();
  }

  async submit(): Promise<void> {
    if (this.busy) return;
    const identifier = this.#identifier.trim();
    this.#errors.identifier = identifier ? '' : translate('auth.emailOrUsernameRequired');
    this.#errors.password = this.#password ? '' : translate('auth.passwordRequired');
    if (this.#errors.identifier || this.#errors.password) return;

    this.#submitting = true;
    this.#errors.general = '';
    this.#errors.isEmailVerification = false;
    try {
      const result = await loginUser(identifier, this.#password);
      if (result.success) {
        toast.success(translate('auth.loginSuccess'));
        this.#navigation.toApp();
      } else if (result.requiresEmailVerification) {
        this.#errors.isEmailVerification = true;
        this.#verificationEmail = result.email || identifier;
        this.#errors.general = translate('auth.emailNotVerified');
        toast.warning(this.#errors.general);
      } else {
        let message = result.message || translate('auth.loginFailed');
        if (INVALID_CREDENTIAL_TEXTS.includes(message)) message = translate('auth.invalidCredentials');
        this.#errors.general = message;
        notifyFailure(message);
      }
    } catch (error) {
      this.#errors.general = (error as Error | null)?.message || translate('auth.loginFailed');
      notifyFailure(this.#errors.general, { log: 'Login failed:', cause: error });
    } finally {
      this.#submitting = false;
    }
  }

  startExternal(provider: Provider): void {
    if (this.busy) return;
    this.#errors.general = '';
    this.#errors.isEmailVerification = false;
    void this.#external.start(provider);
  }

  // Sign-in results that come back as links: those arriving now, and those of this launch.
  async #followLinks(): Promise<void> {
    const handle = (link: string) => {
      if (this.#handledLinks.has(link)) return;
      this.#handledLinks.add(link);
      this.#external.handleLink(link);
    };
    let unlisten: UnlistenFn;
    try {
      unlisten = await onOpenUrl((links) => links.forEach(handle));
    } catch (error) {
      console.error('Failed to listen for deep links:', error);
      return;
    }
    if (this.#closed) {
      unlisten();
      return;
    }
    this.#cleanups.push(unlisten);
    let blocked = false;
    try {
      blocked = localStorage.getItem(BLOCK_DEEP_LINK_KEY) === '1';
    } catch {
      // Without storage no block was set.
    }
    if (blocked) return;
    try {
      const links = await getCurrent();
      if (!this.#closed) links?.forEach(handle);
    } catch (error) {
      console.error('Failed to get initial deep link:', error);
    }
  }
}
