// The owner's shares of a horse with other users, with the access per section.
import type { FastifyInstance } from 'fastify';
import { DEFAULT_SHARE_ACCESS, permissionFromAccess, requireOwner, visibleHorse } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, badRequest, notFound } from '../errors.js';
import { requireUser } from '../http.js';
import { SHARE_SECTIONS, newId, type AccessLevel, type HorseAccess, type HorseShare, type Store, type User } from '../store.js';
import { publicShare } from '../views.js';

const LEVELS = new Set<AccessLevel>(['none', 'view', 'edit']);

// The access a request asks for: an `access` record (the horse information is always shared), else
// an older `permission` alone, else the preset of a new share.
function requestedAccess(body: Record<string, unknown>): Pick<HorseShare, 'access' | 'permission'> {
  const v = new Validator();
  if (body.access !== undefined) {
    const given = body.access;
    if (given === null || typeof given !== 'object' || Array.isArray(given)) {
      v.add('access', 'Access must map sections to none, view or edit.');
      v.done();
    }
    const access = {} as HorseAccess;
    for (const section of SHARE_SECTIONS) {
      const level = (given as Record<string, unknown>)[section] ?? (section === 'info' ? 'view' : 'none');
      if (!LEVELS.has(level as AccessLevel)) v.add(`access.${section}`, `The ${section} access must be none, view or edit.`);
      access[section] = level as AccessLevel;
    }
    if (access.info === 'none') v.add('access.info', 'The horse information is always shared.');
    v.done();
    return { access, permission: permissionFromAccess(access) };
  }
  if (body.permission !== undefined) {
    if (body.permission !== 'view' && body.permission !== 'analyze') v.add('permission', 'Permission must be view or analyze.');
    v.done();
    return { access: null, permission: body.permission as 'view' | 'analyze' };
  }
  return { access: { ...DEFAULT_SHARE_ACCESS }, permission: permissionFromAccess(DEFAULT_SHARE_ACCESS) };
}

// The account an e-mail address or user name names.
export function userByIdentity(store: Store, identity: string): User | undefined {
  return identity.includes('@') ? store.userByEmail(identity) : store.userByUsername(identity);
}

export function readIdentity(body: Record<string, unknown>): string {
  const v = new Validator();
  const identity = v.requireString(body, 'emailOrUsername', 'E-mail or user name').trim();
  if (identity.length > 255) v.add('emailOrUsername', 'E-mail or user name must be at most 255 characters.');
  v.done();
  return identity;
}

export function horseShareRoutes(app: FastifyInstance, ctx: Context): void {
  const ownedHorse = async (request: { params: { id: string } } & Parameters<typeof requireUser>[1]) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireOwner(view);
    return { user, horse: view.horse };
  };
  const list = (horseId: string) => ctx.store.sharesOfHorse(horseId).map((s) => publicShare(ctx.store, s));

  app.get<{ Params: { id: string } }>('/api/horses/:id/shares', async (request) => list((await ownedHorse(request)).horse.horseId));

  // Sharing again with the same user changes that share's access.
  app.post<{ Params: { id: string } }>('/api/horses/:id/shares', async (request, reply) => {
    const { user, horse } = await ownedHorse(request);
    const body = asObject(request.body);
    const identity = readIdentity(body);
    const access = requestedAccess(body);
    const target = userByIdentity(ctx.store, identity);
    if (!target) throw notFound('User not found.');
    if (target.userId === user.userId) throw badRequest('Cannot share a horse with yourself.');
    const existing = ctx.store.shareOf(horse.horseId, target.userId);
    if (existing) Object.assign(existing, access);
    else {
      const share: HorseShare = { shareId: newId(), horseId: horse.horseId, userId: target.userId, ...access, createdAt: new Date().toISOString() };
      ctx.store.horseShares.set(share.shareId, share);
    }
    return reply.code(existing ? 200 : 201).send(list(horse.horseId));
  });

  app.patch<{ Params: { id: string; shareId: string } }>('/api/horses/:id/shares/:shareId', async (request) => {
    const { horse } = await ownedHorse(request);
    const share = ctx.store.horseShares.get(request.params.shareId);
    if (!share || share.horseId !== horse.horseId) throw notFound('Share not found.');
    const body = asObject(request.body);
    if (body.access === undefined && body.permission === undefined) throw new ApiError(400, 'VALIDATION_ERROR', 'Access is required.', { validationErrors: { access: ['Access is required.'] } });
    Object.assign(share, requestedAccess(body));
    return list(horse.horseId);
  });

  app.delete<{ Params: { id: string; shareId: string } }>('/api/horses/:id/shares/:shareId', async (request) => {
    const { horse } = await ownedHorse(request);
    const share = ctx.store.horseShares.get(request.params.shareId);
    if (!share || share.horseId !== horse.horseId) throw notFound('Share not found.');
    ctx.store.horseShares.delete(share.shareId);
    return { message: 'Share removed.', shareId: share.shareId };
  });
}
