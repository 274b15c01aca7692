// The targets of the links in the account e-mails: verifying the address and confirming a changed
// one. Neither needs a session. The link's token is percent-encoded into the request, so that a
// token holding "+", "/" or "=" reaches the backend as it was sent.

import { sendToBackend } from '$lib/api/backend';
import { readJson, textMember } from './json-post';

export const TOKEN_REQUIRED = 'Token is required';
export const INVALID_OR_EXPIRED_TOKEN = 'Invalid or expired token';
export const VERIFICATION_FAILED = 'Email verification failed';
export const VERIFICATION_UNREACHABLE = 'Failed to verify email. Please try again later.';
export const EMAIL_CHANGE_FAILED = 'Email change confirmation failed';
export const EMAIL_CHANGE_UNREACHABLE = 'Failed to confirm email change';

/** `unreachable`: the backend could not be asked; otherwise it refused the token. */
export type LinkOutcome = { ok: true } | { ok: false; unreachable: boolean; message: string };

async function followLink(path: string, token: string, refused: string): Promise<LinkOutcome> {
  const response = await sendToBackend(`${path}?token=${encodeURIComponent(token)}`, {
    signing: 'none',
    appHeaders: false,
    correlationId: null,
  });
  if (response.ok) {
    await response.text();
    return { ok: true };
  }
  const body = await readJson(response);
  const message = body === undefined ? INVALID_OR_EXPIRED_TOKEN : (textMember(body, 'message') ?? refused);
  return { ok: false, unreachable: false, message };
}

/** Verifies an address with the token of its verification link. */
export async function verifyEmail(token: string): Promise<LinkOutcome> {
  try {
    return await followLink('/users/verify-email', token, VERIFICATION_FAILED);
  } catch (error) {
    console.error('Email verification error', error);
    return { ok: false, unreachable: true, message: VERIFICATION_UNREACHABLE };
  }
}

/** Confirms a changed address with the token of its confirmation link. */
export async function confirmEmailChange(token: string): Promise<LinkOutcome> {
  try {
    return await followLink('/confirm-email-change', token, EMAIL_CHANGE_FAILED);
  } catch (error) {
    console.error('Email confirmation error', error);
    return { ok: false, unreachable: true, message: EMAIL_CHANGE_UNREACHABLE };
  }
}
