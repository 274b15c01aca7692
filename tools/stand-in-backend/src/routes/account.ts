// The account calls around sign-in: choosing a user name after an outside sign-in, verifying the
// e-mail address, resetting a forgotten password, and changing the address. The links these calls
// mail carry one-time tokens.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import {
  checkNewPassword,
  clearSignInFailures,
  pendingEmailChange,
  sendEmailChange,
  sendPasswordReset,
  sendVerification,
  takeToken,
} from '../accounts.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, conflict } from '../errors.js';
import { ownAccount, queryText, requireUser, siteBase } from '../http.js';
import { hashPassword, type AccountToken, type User } from '../store.js';
import { EMAIL_PATTERN } from './auth.js';

const RESEND_COOLDOWN_MS = 60_000;
const EMAIL_MAX = 100;

const invalidToken = (message: string) => new ApiError(400, 'INVALID_TOKEN', message);

function readEmail(body: Record<string, unknown>, field: string, label: string): string {
  const v = new Validator();
  const email = v.requireString(body, field, label).trim();
  if (email && (!EMAIL_PATTERN.test(email) || email.length > EMAIL_MAX)) v.add(field, `${label} is not a valid e-mail address.`);
  v.done();
  return email;
}

function tokenOfQuery(request: FastifyRequest): string {
  const token = queryText(request, 'token') ?? '';
  if (token === '') throw new ApiError(400, 'VALIDATION_ERROR', 'Token is required.', { validationErrors: { token: ['Token is required.'] } });
  return token;
}

export function accountRoutes(app: FastifyInstance, ctx: Context): void {
  const userOfToken = (kind: AccountToken['kind'], token: string): { record: AccountToken; user: User } | null => {
    const record = takeToken(ctx.store, kind, token);
    const user = record ? ctx.store.users.get(record.userId) : undefined;
    return record && user ? { record, user } : null;
  };

  // Once, right after an outside sign-in made the account.
  app.post('/api/users/set-username', async (request) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    const username = v.requireString(body, 'username', 'Username').trim();
    if (username && !/^\S{3,20}$/.test(username)) v.add('username', 'Username must be 3 to 20 characters without spaces.');
    v.done();
    if (!user.requiresUsername) throw conflict('USERNAME_ALREADY_SET', 'This account already has a username.');
    const holder = ctx.store.userByUsername(username);
    if (holder && holder.userId !== user.userId) throw conflict('USERNAME_ALREADY_EXISTS', 'This username is already taken.');
    user.username = username;
    user.requiresUsername = false;
    return { message: 'Username set.', userId: user.userId, username: user.username, requiresUsername: false };
  });

  // The same answer whether or not an unverified account uses the address, so that the call tells
  // nobody which addresses have accounts; the cooldown holds per address either way.
  app.post('/api/users/resend-verification', async (request) => {
    const email = readEmail(asObject(request.body), 'email', 'Email');
    const key = email.toLowerCase();
    const now = Date.now();
    const last = ctx.store.verificationResends.get(key);
    if (last !== undefined && now - last < RESEND_COOLDOWN_MS) {
      const wait = Math.ceil((RESEND_COOLDOWN_MS - (now - last)) / 1000);
      throw new ApiError(429, 'RATE_LIMIT_EXCEEDED', `Please wait ${wait} seconds before requesting another verification email.`, { retryAfterSeconds: wait });
    }
    ctx.store.verificationResends.set(key, now);
    const user = ctx.store.userByEmail(email);
    if (user && !user.isEmailVerified) sendVerification(ctx, siteBase(ctx, request), user);
    return { message: 'If an unverified account uses this address, a new verification email is on its way.' };
  });

  app.get('/api/users/verify-email', async (request) => {
    const found = userOfToken('verify-email', tokenOfQuery(request));
    if (!found) throw invalidToken('Invalid or expired verification token.');
    found.user.isEmailVerified = true;
    return { message: 'Your email has been verified. You can now log in.', email: found.user.email };
  });

  app.post('/api/users/password-reset', async (request) => {
    const email = readEmail(asObject(request.body), 'email', 'Email');
    const user = ctx.store.userByEmail(email);
    if (user) sendPasswordReset(ctx, siteBase(ctx, request), user);
    return { message: 'If an account uses this address, password reset instructions have been sent to it.' };
  });

  // A new password ends the lock of repeated wrong passwords and every session of the account.
  app.post('/api/users/password-reset/confirm', async (request) => {
    const body = asObject(request.body);
    const v = new Validator();
    const token = v.requireString(body, 'token', 'Token');
    const password = typeof body.newPassword === 'string' ? body.newPassword : '';
    if (password === '') v.add('newPassword', 'New password is required.');
    else checkNewPassword(v, 'newPassword', password);
    v.done();
    const found = userOfToken('password-reset', token);
    if (!found) throw invalidToken('This password reset link is invalid or has expired.');
    found.user.passwordHash = hashPassword(password);
    clearSignInFailures(ctx.store, found.user.userId);
    ctx.tokens.revokeAllOf(found.user.userId);
    return { message: 'Your password has been reset. You can now log in with your new password.' };
  });

  app.post<{ Params: { id: string } }>('/api/users/:id/change-email', async (request) => {
    const user = await ownAccount(ctx, request);
    const newEmail = readEmail(asObject(request.body), 'newEmail', 'New email');
    if (newEmail.toLowerCase() === user.email.toLowerCase()) {
      throw new ApiError(400, 'VALIDATION_ERROR', 'New email must be different from the current email.', { validationErrors: { newEmail: ['New email must be different from the current email.'] } });
    }
    if (ctx.store.userByEmail(newEmail)) throw new ApiError(400, 'EMAIL_ALREADY_EXISTS', 'This email is already in use.');
    const pending = sendEmailChange(ctx, siteBase(ctx, request), user, newEmail);
    return { message: 'A confirmation link was sent to the new address.', newEmail, expiresAt: new Date(pending.expiresAtMs).toISOString() };
  });

  app.get<{ Params: { id: string } }>('/api/users/:id/email-change-status', async (request) => {
    const user = await ownAccount(ctx, request);
    const pending = pendingEmailChange(ctx.store, user.userId);
    return {
      hasPendingChange: pending !== null,
      currentEmail: user.email,
      newEmail: pending?.newEmail ?? null,
      expiresAt: pending ? new Date(pending.expiresAtMs).toISOString() : null,
    };
  });

  app.get('/api/confirm-email-change', async (request) => {
    const found = userOfToken('email-change', tokenOfQuery(request));
    if (!found || !found.record.newEmail) throw invalidToken('Invalid or expired token.');
    const holder = ctx.store.userByEmail(found.record.newEmail);
    if (holder && holder.userId !== found.user.userId) throw conflict('EMAIL_ALREADY_EXISTS', 'This email address is already in use.');
    found.user.email = found.record.newEmail;
    found.user.isEmailVerified = true;
    return { message: 'Your email address has been changed.', email: found.user.email };
  });
}
