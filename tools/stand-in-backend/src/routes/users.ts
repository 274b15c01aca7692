// The signed-in user's profile and own account, and the administrators' list of users.
import type { FastifyInstance } from 'fastify';
import { checkNewPassword } from '../accounts.js';
import { isAdmin } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, badRequest } from '../errors.js';
import { ownAccount, requireUser } from '../http.js';
import { hashPassword, passwordMatches, type User } from '../store.js';
import { profile } from '../views.js';

export const USERS_PAGE_SIZE = 20;
const NAME_MAX = 100;
const USERNAME_MAX = 50;
const SEARCH_MAX = 120;

// Newest accounts first, or the latest sign-in first with accounts never signed in last.
const ORDERS: Record<string, (a: User, b: User) => number> = {
  newest: (a, b) => b.createdAt.localeCompare(a.createdAt),
  lastLogin: (a, b) => (b.lastLoginAt ?? '').localeCompare(a.lastLoginAt ?? '') || b.createdAt.localeCompare(a.createdAt),
};

function optionalName(v: Validator, body: Record<string, unknown>, field: string, label: string): string | undefined {
  const value = body[field];
  if (value === undefined || value === null) return undefined;
  if (typeof value !== 'string') v.add(field, `${label} must be a text.`);
  else if (value.trim().length > NAME_MAX) v.add(field, `${label} cannot exceed ${NAME_MAX} characters.`);
  else return value.trim();
  return undefined;
}

export function userRoutes(app: FastifyInstance, ctx: Context): void {
  app.get('/api/users/me', async (request) => profile(await requireUser(ctx, request)));

  app.put<{ Params: { id: string } }>('/api/users/:id', async (request) => {
    const user = await ownAccount(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    let username: string | undefined;
    if (body.username !== undefined) {
      username = v.requireString(body, 'username', 'Username').trim();
      if (username && !new RegExp(`^\\S{3,${USERNAME_MAX}}$`).test(username)) {
        v.add('username', `Username must be 3 to ${USERNAME_MAX} characters without spaces.`);
      }
    }
    const firstName = optionalName(v, body, 'firstName', 'First name');
    const lastName = optionalName(v, body, 'lastName', 'Last name');
    v.done();
    if (username) {
      const holder = ctx.store.userByUsername(username);
      if (holder && holder.userId !== user.userId) throw badRequest('This username is already taken.', { username: ['This username is already taken.'] });
      user.username = username;
    }
    if (firstName !== undefined) user.firstName = firstName;
    if (lastName !== undefined) user.lastName = lastName;
    return profile(user);
  });

  // The account goes with everything it owns; its access tokens stop working because the user they
  // name is gone, and its refresh tokens are revoked.
  app.delete<{ Params: { id: string } }>('/api/users/:id', async (request) => {
    const user = await ownAccount(ctx, request);
    ctx.store.deleteUser(user.userId);
    ctx.tokens.revokeAllOf(user.userId);
    return { message: 'Account deleted.' };
  });

  app.put<{ Params: { id: string } }>('/api/users/:id/password', async (request) => {
    const user = await ownAccount(ctx, request);
    const body = asObject(request.body);
    const v = new Validator();
    const current = v.requireString(body, 'currentPassword', 'Current password');
    const next = v.requireString(body, 'newPassword', 'New password');
    if (next) checkNewPassword(v, 'newPassword', next);
    v.done();
    if (!passwordMatches(current, user.passwordHash)) {
      throw new ApiError(400, 'INVALID_PASSWORD', 'Current password is incorrect', { validationErrors: { currentPassword: ['Current password is incorrect'] } });
    }
    user.passwordHash = hashPassword(next);
    return { message: 'Password changed successfully.' };
  });

  app.post('/api/users/manage/search', async (request) => {
    const user = await requireUser(ctx, request);
    if (!isAdmin(user)) throw new ApiError(403, 'FORBIDDEN', 'Administrator access is required.');
    const body = asObject(request.body);
    const v = new Validator();
    const page = body.page ?? 1;
    if (typeof page !== 'number' || !Number.isSafeInteger(page) || page < 1) v.add('page', 'Page must be a whole number of at least 1.');
    const search = body.search ?? '';
    if (typeof search !== 'string' || search.length > SEARCH_MAX) v.add('search', `Search must be a text of at most ${SEARCH_MAX} characters.`);
    const sort = body.sort ?? 'newest';
    if (typeof sort !== 'string' || !(sort in ORDERS)) v.add('sort', 'Sort must be "newest" or "lastLogin".');
    v.done();

    const wanted = (search as string).trim().toLowerCase();
    const matches = [...ctx.store.users.values()]
      .filter((u) => wanted === '' || [u.userId, u.username, u.email, u.firstName, u.lastName, `${u.firstName} ${u.lastName}`].some((t) => t.toLowerCase().includes(wanted)))
      .sort(ORDERS[sort as string]);
    const start = ((page as number) - 1) * USERS_PAGE_SIZE;
    const items = matches.slice(start, start + USERS_PAGE_SIZE).map((u) => {
      const horses = [...ctx.store.horses.values()].filter((h) => h.ownerId === u.userId);
      return {
        userId: u.userId,
        username: u.username,
        email: u.email,
        firstName: u.firstName,
        lastName: u.lastName,
        isActive: u.isActive,
        lastLoginAt: u.lastLoginAt,
        createdAt: u.createdAt,
        horseCount: horses.length,
        analysisCount: [...ctx.store.analyses.values()].filter((a) => a.userId === u.userId).length,
      };
    });
    return { items, page, pageSize: USERS_PAGE_SIZE, total: matches.length };
  });
}
