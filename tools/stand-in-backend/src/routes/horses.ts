// The horse records: the user's own horses and those shared with them, created, changed and
// deleted by their owners (and changed by users with edit access to the horse's information).
import type { FastifyInstance } from 'fastify';
import { horseView, requireOwner, requireSection, visibleHorse } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject } from '../errors.js';
import { requireUser, sendWithEtag } from '../http.js';
import { HORSE_TEXT_FIELDS, blankHorse, type Horse, type HorseTextField } from '../store.js';
import { publicHorse } from '../views.js';

const GENDERS = new Set(['stallion', 'mare', 'gelding', 'unknown']);
const LONG_TEXT = new Set<HorseTextField>(['disease', 'description']);

type HorseChanges = Partial<Pick<Horse, HorseTextField | 'horseOfTheWeekConsent' | 'isActive'>>;

// Reads the members a client may write: an absent member is no change, null clears a field (the
// name cannot be cleared), an empty text counts as null. Other members are ignored.
function horseChanges(body: Record<string, unknown>, creating: boolean): HorseChanges {
  const v = new Validator();
  const changes: HorseChanges = {};
  for (const field of HORSE_TEXT_FIELDS) {
    if (!(field in body)) continue;
    const value = body[field];
    if (value !== null && typeof value !== 'string') {
      v.add(field, `${field} must be a text or null.`);
      continue;
    }
    const text = value === null ? null : value.trim() || null;
    const limit = LONG_TEXT.has(field) ? 2000 : 100;
    if (text !== null && text.length > limit) v.add(field, `${field} must be at most ${limit} characters.`);
    if (field === 'gender' && text !== null && !GENDERS.has(text)) v.add(field, 'Gender must be stallion, mare, gelding or unknown.');
    if (field === 'dateOfBirth' && text !== null && (!/^\d{4}-\d{2}-\d{2}/.test(text) || Number.isNaN(Date.parse(text)))) v.add(field, 'Date of birth must be a date.');
    changes[field] = text as never;
  }
  if ((creating || 'name' in body) && !changes.name) v.add('name', 'Name is required.');
  if (changes.name && changes.name.length > 60) v.add('name', 'Name must be at most 60 characters.');
  for (const flag of ['horseOfTheWeekConsent', 'isActive'] as const) {
    if (!(flag in body)) continue;
    if (typeof body[flag] !== 'boolean') v.add(flag, `${flag} must be true or false.`);
    else changes[flag] = body[flag] as boolean;
  }
  v.done();
  return changes;
}

export function horseRoutes(app: FastifyInstance, ctx: Context): void {
  // Own horses first, oldest first, then the horses shared with the user in the order of sharing.
  app.get('/api/horses', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const own = [...ctx.store.horses.values()].filter((h) => h.ownerId === user.userId).sort((a, b) => a.createdAt.localeCompare(b.createdAt));
    const shared = [...ctx.store.horseShares.values()]
      .filter((s) => s.userId === user.userId)
      .sort((a, b) => a.createdAt.localeCompare(b.createdAt))
      .map((s) => ctx.store.horses.get(s.horseId))
      .filter((h): h is Horse => h !== undefined);
    return sendWithEtag(request, reply, [...own, ...shared].map((h) => publicHorse(ctx.store, horseView(ctx.store, h, user)!)));
  });

  app.get<{ Params: { id: string } }>('/api/horses/:id', async (request) => {
    const user = await requireUser(ctx, request);
    return publicHorse(ctx.store, visibleHorse(ctx.store, user, request.params.id));
  });

  app.post('/api/horses', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const changes = horseChanges(asObject(request.body), true);
    const horse = blankHorse(user.userId, new Date().toISOString(), changes);
    ctx.store.horses.set(horse.horseId, horse);
    return reply.code(201).send(publicHorse(ctx.store, horseView(ctx.store, horse, user)!));
  });

  app.put<{ Params: { id: string } }>('/api/horses/:id', async (request) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireSection(view, 'info', 'edit');
    const changes = horseChanges(asObject(request.body), false);
    if ('horseOfTheWeekConsent' in changes && !view.owner) {
      throw new ApiError(403, 'FORBIDDEN', 'Only the owner can choose whether the horse may be horse of the week.');
    }
    Object.assign(view.horse, changes, { updatedAt: new Date().toISOString() });
    return publicHorse(ctx.store, view);
  });

  app.delete<{ Params: { id: string } }>('/api/horses/:id', async (request) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireOwner(view);
    ctx.store.deleteHorse(view.horse.horseId);
    return { message: 'Horse deleted.', horseId: view.horse.horseId };
  });
}
