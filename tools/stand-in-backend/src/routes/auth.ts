// Sign-in with a password or an outside identity, registration and token refresh.
import { randomBytes } from 'node:crypto';
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { checkNewPassword, clearSignInFailures, lockedUntil, noteWrongPassword, sendVerification } from '../accounts.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, conflict } from '../errors.js';
import { siteBase } from '../http.js';
import { PROVIDERS, type ProviderName, type VerifiedIdentity } from '../providers.js';
import { hashPassword, newUser, passwordMatches, type User } from '../store.js';

export const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

async function signInAnswer(ctx: Context, user: User) {
  const pair = await ctx.tokens.issuePair(user);
  user.lastLoginAt = new Date().toISOString();
  return {
    ...pair,
    userId: user.userId,
    username: user.username,
    email: user.email,
    firstName: user.firstName,
    lastName: user.lastName,
    isEmailVerified: user.isEmailVerified,
    requiresUsername: user.requiresUsername,
  };
}

function lockedError(until: number): ApiError {
  return new ApiError(423, 'ACCOUNT_LOCKED', 'Account locked due to too many failed sign-in attempts. Check your email for instructions.', {
    retryAfterSeconds: Math.ceil((until - Date.now()) / 1000),
    shouldRetry: false,
    extra: { lockedUntil: new Date(until).toISOString() },
  });
}

// Unknown accounts and wrong passwords get the same answer. A locked account is refused whatever
// the password, so that guessing on goes nowhere; the attempt that locks it is refused as locked.
function checkPassword(ctx: Context, request: FastifyRequest, user: User | undefined, password: string, failure: string): User {
  if (!user) throw new ApiError(401, 'INVALID_CREDENTIALS', failure);
  const locked = lockedUntil(ctx.store, user.userId);
  if (locked !== null) throw lockedError(locked);
  if (!passwordMatches(password, user.passwordHash)) {
    if (noteWrongPassword(ctx, siteBase(ctx, request), user)) throw lockedError(lockedUntil(ctx.store, user.userId)!);
    throw new ApiError(401, 'INVALID_CREDENTIALS', failure);
  }
  clearSignInFailures(ctx.store, user.userId);
  if (!user.isEmailVerified) {
    throw new ApiError(403, 'EMAIL_NOT_VERIFIED', 'Please verify your email before logging in.', {
      extra: { requiresEmailVerification: true, email: user.email },
    });
  }
  return user;
}

// A user name that no account has, for an account made from an outside identity until its owner
// chooses one.
function provisionalUsername(ctx: Context): string {
  for (;;) {
    const name = `user_${randomBytes(5).toString('hex')}`;
    if (!ctx.store.userByUsername(name)) return name;
  }
}

// The account of an outside identity: the one linked to it, else the one with its verified
// address (which is then linked), else a new one that must still choose a user name.
function accountOf(ctx: Context, identity: VerifiedIdentity & { email: string }, names: { firstName: string | null; lastName: string | null }): User {
  const key = `${identity.provider}:${identity.sub}`;
  const linked = ctx.store.users.get(ctx.store.externalLogins.get(key) ?? '');
  if (linked) return linked;
  const byEmail = identity.emailVerified ? ctx.store.userByEmail(identity.email) : undefined;
  if (byEmail) {
    ctx.store.externalLogins.set(key, byEmail.userId);
    return byEmail;
  }
  const user = newUser({
    username: provisionalUsername(ctx),
    email: identity.email,
    firstName: names.firstName ?? identity.firstName ?? '',
    lastName: names.lastName ?? identity.lastName ?? '',
    isEmailVerified: identity.emailVerified,
    requiresUsername: true,
    // No password signs into this account until its owner sets one through a reset.
    passwordHash: hashPassword(randomBytes(32).toString('hex')),
  });
  ctx.store.users.set(user.userId, user);
  ctx.store.externalLogins.set(key, user.userId);
  return user;
}

export function authRoutes(app: FastifyInstance, ctx: Context): void {
  app.post('/api/login-with-email', async (request) => {
    const body = asObject(request.body);
    const v = new Validator();
    const email = v.requireString(body, 'email', 'Email');
    const password = v.requireString(body, 'password', 'Password');
    v.done();
    const user = checkPassword(ctx, request, ctx.store.userByEmail(email), password, 'Invalid email or password.');
    return signInAnswer(ctx, user);
  });

  app.post('/api/login-with-username', async (request) => {
    const body = asObject(request.body);
    const v = new Validator();
    const username = v.requireString(body, 'username', 'Username');
    const password = v.requireString(body, 'password', 'Password');
    v.done();
    const user = checkPassword(ctx, request, ctx.store.userByUsername(username), password, 'Invalid username or password.');
    return signInAnswer(ctx, user);
  });

  app.post('/api/login-external', async (request) => {
    const body = asObject(request.body);
    const v = new Validator();
    const provider = body.provider as ProviderName;
    if (!PROVIDERS.includes(provider)) v.add('provider', `Provider must be one of ${PROVIDERS.join(', ')}.`);
    const idToken = v.requireString(body, 'idToken', 'Identity token');
    const name = (key: 'firstName' | 'lastName') => {
      const value = body[key];
      if (value !== undefined && value !== null && typeof value !== 'string') v.add(key, `${key} must be a text.`);
      return typeof value === 'string' && value.trim() !== '' ? value.trim() : null;
    };
    const names = { firstName: name('firstName'), lastName: name('lastName') };
    if (body.clientId !== undefined && typeof body.clientId !== 'string') v.add('clientId', 'clientId must be a text.');
    v.done();
    const identity = await ctx.providers.verifyIdToken(provider, idToken);
    // A client id, when sent, names the client the token must have been issued to.
    const audienceMatches = body.clientId === undefined || body.clientId === ctx.providers.audience(provider);
    if (!identity || !audienceMatches) {
      throw new ApiError(401, 'INVALID_EXTERNAL_TOKEN', 'The identity token is invalid or has expired.');
    }
    if (!identity.email) throw new ApiError(400, 'EMAIL_REQUIRED', 'The identity provider did not share an e-mail address.');
    return signInAnswer(ctx, accountOf(ctx, { ...identity, email: identity.email }, names));
  });

  app.post('/api/register', async (request, reply) => {
    const body = asObject(request.body);
    const v = new Validator();
    const username = v.requireString(body, 'username', 'Username');
    const email = v.requireString(body, 'email', 'Email');
    const password = v.requireString(body, 'password', 'Password');
    const firstName = v.requireString(body, 'firstName', 'First name');
    const lastName = v.requireString(body, 'lastName', 'Last name');
    if (email && !EMAIL_PATTERN.test(email)) v.add('email', 'Email is not a valid e-mail address.');
    if (password) checkNewPassword(v, 'password', password);
    v.done();
    if (ctx.store.userByEmail(email)) throw conflict('EMAIL_ALREADY_EXISTS', 'An account with this email already exists.');
    if (ctx.store.userByUsername(username)) throw conflict('USERNAME_ALREADY_EXISTS', 'This username is already taken.');
    const user = newUser({
      username: username.trim(),
      email: email.trim(),
      firstName: firstName.trim(),
      lastName: lastName.trim(),
      isEmailVerified: false,
      requiresUsername: false,
      passwordHash: hashPassword(password),
    });
    ctx.store.users.set(user.userId, user);
    sendVerification(ctx, siteBase(ctx, request), user);
    return reply.code(201).send({
      message: 'Registration successful. Please verify your email before logging in.',
      userId: user.userId,
      email: user.email,
      requiresEmailVerification: true,
    });
  });

  app.post('/api/refresh-token', async (request) => {
    const body = asObject(request.body);
    const refreshToken = body.refreshToken;
    if (typeof refreshToken !== 'string' || refreshToken === '') {
      throw new ApiError(400, 'VALIDATION_ERROR', 'A refresh token is required.', {
        validationErrors: { refreshToken: ['Refresh token is required.'] },
        shouldLogout: true,
      });
    }
    const userId = ctx.tokens.redeemRefresh(refreshToken);
    const user = userId ? ctx.store.users.get(userId) : undefined;
    if (!user) {
      throw new ApiError(401, 'INVALID_REFRESH_TOKEN', 'Invalid or expired refresh token.', { shouldLogout: true });
    }
    return ctx.tokens.issuePair(user);
  });
}
