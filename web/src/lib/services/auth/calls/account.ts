// Account calls around the sign-in: registration, the verification e-mail, the two steps of a
// password reset and choosing a user name.

import { get } from 'svelte/store';
import { createApiClientError } from '$lib/api/errors';
import { currentUser, getToken, setCurrentUser } from '../state';
import { isJsonObject, postJson, readJson, textMember } from './json-post';

export const REGISTRATION_FAILED = "We couldn't create the account. Please try again.";
export const RESEND_FAILED = 'Failed to resend verification email';
export const RESET_REQUEST_FAILED = 'Failed to request password reset';
export const RESET_CONFIRM_FAILED = 'Failed to confirm password reset';
export const NOT_AUTHENTICATED = 'Not authenticated';
export const SET_USERNAME_FAILED = 'Failed to set username';

export interface Registration {
  username: string;
  email: string;
  password: string;
  firstName: string;
  lastName: string;
}

export interface ResendResult {
  success: boolean;
  message?: string;
  retryAfterSeconds?: number;
}

/** Creates an account; it cannot sign in before its e-mail is verified. Fails with `ApiClientError`. */
export async function registerUser(registration: Registration): Promise<unknown> {
  const { username, email, password, firstName, lastName } = registration;
  const response = await postJson('/register', { username, email, password, firstName, lastName });
  // The correlation id comes from the answer only: these calls send none.
  if (!response.ok) throw await createApiClientError(response, REGISTRATION_FAILED, '');
  return (await response.json()) as unknown;
}

/** Sends the verification e-mail again; never fails. */
export async function resendVerificationEmail(email: string): Promise<ResendResult> {
  try {
    const response = await postJson('/users/resend-verification', { email });
    if (response.ok) return { success: true };
    const body = await readJson(response);
    const result: ResendResult = {
      success: false,
      message: textMember(body, 'error', 'message') ?? RESEND_FAILED,
    };
    const retryAfter = isJsonObject(body) ? body.retryAfterSeconds : undefined;
    if (typeof retryAfter === 'number' && retryAfter !== 0) result.retryAfterSeconds = retryAfter;
    return result;
  } catch (error) {
    console.error('Resend verification error:', error);
    return { success: false, message: (error as Error | null)?.message || RESEND_FAILED };
  }
}

async function passwordResetCall(
  path: string,
  body: Record<string, unknown>,
  fallback: string,
): Promise<unknown> {
  const response = await postJson(path, body);
  if (!response.ok) {
    const failure = await readJson(response);
    const message =
      failure === undefined ? response.statusText || fallback : (textMember(failure, 'message') ?? fallback);
    throw new Error(message);
  }
  return (await response.json()) as unknown;
}

export async function requestPasswordReset(email: string): Promise<unknown> {
  try {
    return await passwordResetCall('/users/password-reset', { email }, RESET_REQUEST_FAILED);
  } catch (error) {
    console.error('Password reset request error:', error);
    throw error;
  }
}

export async function confirmPasswordReset(token: string, newPassword: string): Promise<unknown> {
  try {
    return await passwordResetCall(
      '/users/password-reset/confirm',
      { token, newPassword },
      RESET_CONFIRM_FAILED,
    );
  } catch (error) {
    console.error('Password reset confirmation error:', error);
    throw error;
  }
}

/** Gives the signed-in account its user name, with the token held in memory (not refreshed first). */
export async function setUsername(username: string): Promise<unknown> {
  if (!getToken()) throw new Error(NOT_AUTHENTICATED);
  const response = await postJson('/users/set-username', { username }, 'held');
  if (!response.ok) throw new Error(textMember(await readJson(response), 'error') ?? SET_USERNAME_FAILED);
  const answer = (await response.json()) as unknown;
  const user = get(currentUser);
  if (user) {
    const chosen =
      isJsonObject(answer) && typeof answer.username === 'string' ? answer.username : user.username;
    setCurrentUser({ ...user, username: chosen, requiresUsername: false });
  }
  return answer;
}
