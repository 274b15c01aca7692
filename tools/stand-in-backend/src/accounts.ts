// Account state beside the user records: the tokens that e-mails carry, the e-mails themselves,
// the lock after repeated wrong passwords, and the password rule of new passwords.
import { randomBytes } from 'node:crypto';
import type { Context } from './context.js';
import type { Validator } from './errors.js';
import type { EmailKind } from './outbox.js';
import type { AccountToken, Store, User } from './store.js';

const HOUR_MS = 3_600_000;
const TOKEN_MS: Record<AccountToken['kind'], number> = { 'verify-email': 24 * HOUR_MS, 'password-reset': HOUR_MS, 'email-change': 24 * HOUR_MS };

// The pages of the application that the e-mail links open, on the maker's web site.
const LINK_PATHS: Record<AccountToken['kind'], string> = {
  'verify-email': '/verify-email',
  'password-reset': '/resetpassword/confirm',
  'email-change': '/confirm-email-change',
};

export const LOCKOUT_ATTEMPTS = 5;
export const LOCKOUT_MS = 15 * 60_000;
export const PASSWORD_MIN = 8;
export const PASSWORD_MAX = 100;

// Tokens are standard base64 (with "+", "/" and "="), as many identity services make them, so
// they survive only when every address that carries them is percent-encoded.
function issueToken(store: Store, kind: AccountToken['kind'], userId: string, newEmail: string | null = null): string {
  const token = randomBytes(32).toString('base64');
  const now = Date.now();
  store.accountTokens.set(token, { kind, userId, newEmail, createdAtMs: now, expiresAtMs: now + TOKEN_MS[kind] });
  return token;
}

export function emailLink(siteBase: string, kind: AccountToken['kind'], token: string): string {
  return `${siteBase.replace(/\/+$/, '')}${LINK_PATHS[kind]}?token=${encodeURIComponent(token)}`;
}

// Answers the token's record and retires it, or null for an unknown, expired or other kind of
// token.
export function takeToken(store: Store, kind: AccountToken['kind'], token: string): AccountToken | null {
  const record = store.accountTokens.get(token);
  if (!record || record.kind !== kind) return null;
  store.accountTokens.delete(token);
  return record.expiresAtMs > Date.now() ? record : null;
}

function mail(ctx: Context, to: string, kind: EmailKind, subject: string, text: string, link: string | null = null): void {
  ctx.outbox.send({ to, kind, subject, text: link ? `${text}\n\n${link}` : text, link });
}

export function sendVerification(ctx: Context, siteBase: string, user: User): void {
  const link = emailLink(siteBase, 'verify-email', issueToken(ctx.store, 'verify-email', user.userId));
  mail(ctx, user.email, 'verify-email', 'Verify your e-mail address', 'Open the link below to verify your e-mail address. It is valid for 24 hours.', link);
}

export function sendPasswordReset(ctx: Context, siteBase: string, user: User): void {
  const link = emailLink(siteBase, 'password-reset', issueToken(ctx.store, 'password-reset', user.userId));
  mail(ctx, user.email, 'password-reset', 'Reset your password', 'Open the link below to choose a new password. It is valid for one hour.', link);
}

// A change of address waits for the link sent to the new address; the current address is told.
// A new request replaces a pending one.
export function sendEmailChange(ctx: Context, siteBase: string, user: User, newEmail: string): AccountToken {
  for (const [token, record] of ctx.store.accountTokens) {
    if (record.kind === 'email-change' && record.userId === user.userId) ctx.store.accountTokens.delete(token);
  }
  const token = issueToken(ctx.store, 'email-change', user.userId, newEmail);
  mail(ctx, newEmail, 'email-change', 'Confirm your new e-mail address', 'Open the link below to make this your account\'s e-mail address. It is valid for 24 hours.', emailLink(siteBase, 'email-change', token));
  mail(ctx, user.email, 'email-change-notice', 'Your e-mail address is about to change', `A change of your account's e-mail address to ${newEmail} was requested. If this was not you, change your password.`);
  return ctx.store.accountTokens.get(token)!;
}

export function pendingEmailChange(store: Store, userId: string): AccountToken | null {
  const now = Date.now();
  for (const record of store.accountTokens.values()) {
    if (record.kind === 'email-change' && record.userId === userId && record.expiresAtMs > now) return record;
  }
  return null;
}

// Until when the account is locked, or null.
export function lockedUntil(store: Store, userId: string): number | null {
  const state = store.signInFailures.get(userId);
  return state && state.lockedUntilMs > Date.now() ? state.lockedUntilMs : null;
}

// Counts a wrong password; the fifth in a row locks the account and mails the owner how to get
// back in (a password reset link). Answers whether this attempt locked it.
export function noteWrongPassword(ctx: Context, siteBase: string, user: User): boolean {
  const state = ctx.store.signInFailures.get(user.userId) ?? { count: 0, lockedUntilMs: 0 };
  state.count += 1;
  ctx.store.signInFailures.set(user.userId, state);
  if (state.count < LOCKOUT_ATTEMPTS) return false;
  state.count = 0;
  state.lockedUntilMs = Date.now() + LOCKOUT_MS;
  const link = emailLink(siteBase, 'password-reset', issueToken(ctx.store, 'password-reset', user.userId));
  mail(ctx, user.email, 'account-locked', 'Your account was locked', `After ${LOCKOUT_ATTEMPTS} wrong passwords your account is locked for ${LOCKOUT_MS / 60_000} minutes. Open the link below to choose a new password and sign in at once.`, link);
  return true;
}

export function clearSignInFailures(store: Store, userId: string): void {
  store.signInFailures.delete(userId);
}

export function checkNewPassword(v: Validator, field: string, password: string): void {
  if (password.length < PASSWORD_MIN) v.add(field, `Password must be at least ${PASSWORD_MIN} characters long.`);
  if (password.length > PASSWORD_MAX) v.add(field, `Password must be at most ${PASSWORD_MAX} characters long.`);
}
