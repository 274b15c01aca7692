// Signing in with e-mail, user name or an outside identity, and storing the new session.

import { completeAccountSwitch } from '$lib/api/account-generation';
import { EmailVerificationError } from '../errors';
import { keptAtSignIn, resetAccountScopedState, waitForLogout } from '../sign-out';
import { getCurrentUserId, lostSession, setCurrentUser, type AuthUser } from '../state';
import { activateUploadQueueForUser, startTokenRefreshTimer, storeSessionTokens } from '../stored-session';
import { isJsonObject, postJson, readJson, textMember } from './json-post';

export const LOGIN_FAILED = 'Login failed';
export const INVALID_EMAIL_CREDENTIALS = 'Invalid email or password.';
export const INVALID_USERNAME_CREDENTIALS = 'Invalid username or password.';
export const ACCOUNT_BLOCKED = 'Account blocked due to failed attempts. Check your email for instructions.';
export const VERIFY_EMAIL_FIRST = 'Please verify your email before logging in.';
export const INVALID_CREDENTIALS = 'Invalid credentials. Please try again.';
export const CREDENTIALS_REQUIRED = 'Email/username and password are required';
export const EXTERNAL_LOGIN_FAILED = 'External login failed';
export const EXTERNAL_LOGIN_FAILED_RETRY = 'Login failed. Please try again.';

export type ExternalProvider = 'google' | 'apple';

export interface LoginResult {
  success: boolean;
  message?: string;
  requiresEmailVerification?: boolean;
  email?: string;
}

type Identifier = { kind: 'email'; email: string } | { kind: 'username'; username: string };

async function credentialFailure(response: Response, identifier: Identifier): Promise<Error> {
  if (response.status === 401) {
    return new Error(identifier.kind === 'email' ? INVALID_EMAIL_CREDENTIALS : INVALID_USERNAME_CREDENTIALS);
  }
  if (response.status === 423) return new Error(ACCOUNT_BLOCKED);
  const body = await readJson(response);
  if (body === undefined) return new Error(response.statusText || INVALID_CREDENTIALS);
  if (isJsonObject(body) && body.requiresEmailVerification === true) {
    const typed = identifier.kind === 'email' ? identifier.email : '';
    return new EmailVerificationError(
      textMember(body, 'error') ?? VERIFY_EMAIL_FIRST,
      textMember(body, 'email') ?? typed,
    );
  }
  return new Error(textMember(body, 'error', 'message') ?? LOGIN_FAILED);
}

async function externalFailure(response: Response): Promise<Error> {
  const body = await readJson(response);
  if (body === undefined) return new Error(response.statusText || EXTERNAL_LOGIN_FAILED_RETRY);
  return new Error(textMember(body, 'error', 'message') ?? EXTERNAL_LOGIN_FAILED);
}

// What every sign-in does with the backend's answer: the previous account's state goes, the
// tokens go to the native store, and the answer becomes the signed-in user.
async function adoptSignIn(
  answer: AuthUser,
  reason: string,
  userId: string | undefined,
  email: string | undefined,
): Promise<AuthUser> {
  await resetAccountScopedState(reason, keptAtSignIn(getCurrentUserId(answer.token)));
  await storeSessionTokens(answer.token, answer.refreshToken, userId, email);
  setCurrentUser(answer);
  lostSession.set(null);
  completeAccountSwitch();
  void activateUploadQueueForUser(false);
  startTokenRefreshTimer();
  return answer;
}

async function signIn(
  path: string,
  body: Record<string, unknown>,
  fail: (response: Response) => Promise<Error>,
  adopt: (answer: AuthUser) => Promise<AuthUser>,
): Promise<AuthUser> {
  // A sign-out still clearing the previous account would clear the new one too.
  await waitForLogout();
  const response = await postJson(path, body);
  if (!response.ok) throw await fail(response);
  return adopt((await response.json()) as AuthUser);
}

async function logged<T>(label: string, operation: () => Promise<T>): Promise<T> {
  try {
    return await operation();
  } catch (error) {
    console.error(label, error);
    throw error;
  }
}

export function loginWithEmail(email: string, password: string): Promise<AuthUser> {
  const identifier: Identifier = { kind: 'email', email };
  return logged('Login error:', () =>
    signIn(
      '/login-with-email',
      { email, password },
      (response) => credentialFailure(response, identifier),
      (answer) => adoptSignIn(answer, 'email login', email, email),
    ),
  );
}

export function loginWithUsername(username: string, password: string): Promise<AuthUser> {
  const identifier: Identifier = { kind: 'username', username };
  return logged('Login error:', () =>
    signIn(
      '/login-with-username',
      { username, password },
      (response) => credentialFailure(response, identifier),
      (answer) => adoptSignIn(answer, 'username login', username, answer.email),
    ),
  );
}

export function loginWithExternal(
  provider: ExternalProvider,
  idToken: string,
  firstName?: string | null,
  lastName?: string | null,
  clientId?: string,
): Promise<AuthUser> {
  return logged('External login error:', () =>
    signIn(
      '/login-external',
      { provider, idToken, firstName, lastName, clientId },
      externalFailure,
      (answer) => adoptSignIn(answer, 'external login', answer.email, answer.email),
    ),
  );
}

/** Signs in by e-mail when the identifier holds "@", else by user name; never fails. */
export async function loginUser(identifier: string, password: string): Promise<LoginResult> {
  if (!identifier || !password) return { success: false, message: CREDENTIALS_REQUIRED };
  try {
    if (identifier.includes('@')) await loginWithEmail(identifier, password);
    else await loginWithUsername(identifier, password);
    return { success: true };
  } catch (error) {
    if (error instanceof EmailVerificationError) {
      return {
        success: false,
        message: error.message || VERIFY_EMAIL_FIRST,
        requiresEmailVerification: true,
        email: error.email,
      };
    }
    return { success: false, message: (error as Error | null)?.message || INVALID_CREDENTIALS };
  }
}
