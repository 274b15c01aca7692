// Sign-in, registration and token refresh.
import type { FastifyInstance } from 'fastify';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, conflict } from '../errors.js';
import { hashPassword, newId, passwordMatches, type User } from '../store.js';

const EMAIL_PATTERN = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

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

function checkPassword(user: User | undefined, password: string, failure: string): User {
  // Unknown accounts and wrong passwords get the same answer.
  if (!user || !passwordMatches(password, user.passwordHash)) {
    throw new ApiError(401, 'INVALID_CREDENTIALS', failure);
  }
  if (!user.isEmailVerified) {
    throw new ApiError(403, 'EMAIL_NOT_VERIFIED', 'Please verify your email before logging in.', {
      extra: { requiresEmailVerification: true, email: user.email },
    });
  }
  return user;
}

export function authRoutes(app: FastifyInstance, ctx: Context): void {
  app.post('/api/login-with-email', async (request) => {
    const body = asObject(request.body);
    const v = new Validator();
    const email = v.requireString(body, 'email', 'Email');
    const password = v.requireString(body, 'password', 'Password');
    v.done();
    const user = checkPassword(ctx.store.userByEmail(email), password, 'Invalid email or password.');
    return signInAnswer(ctx, user);
  });

  app.post('/api/login-with-username', async (request) => {
    const body = asObject(request.body);
    const v = new Validator();
    const username = v.requireString(body, 'username', 'Username');
    const password = v.requireString(body, 'password', 'Password');
    v.done();
    const user = checkPassword(ctx.store.userByUsername(username), password, 'Invalid username or password.');
    return signInAnswer(ctx, user);
  });

  app.post('/api/login-external', async () => {
    throw new ApiError(
      501,
      'EXTERNAL_LOGIN_UNAVAILABLE',
      'Sign-in with Google or Apple is not available on the local stand-in backend. Sign in with e-mail or user name.',
      { shouldRetry: false },
    );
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
    if (password && password.length < 8) v.add('password', 'Password must be at least 8 characters long.');
    v.done();
    if (ctx.store.userByEmail(email)) throw conflict('EMAIL_ALREADY_EXISTS', 'An account with this email already exists.');
    if (ctx.store.userByUsername(username)) throw conflict('USERNAME_ALREADY_EXISTS', 'This username is already taken.');
    const user: User = {
      userId: newId(),
      username: username.trim(),
      email: email.trim(),
      firstName: firstName.trim(),
      lastName: lastName.trim(),
      isEmailVerified: false,
      requiresUsername: false,
      passwordHash: hashPassword(password),
      isActive: true,
      createdAt: new Date().toISOString(),
      lastLoginAt: null,
      roles: [],
      preferredCurrency: null,
      preferredLanguage: null,
      timeZone: null,
      picture: null,
    };
    ctx.store.users.set(user.userId, user);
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
