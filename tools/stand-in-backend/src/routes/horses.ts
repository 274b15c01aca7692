// The horse records: the user's own horses and those shared with them, created, changed and
// deleted by their owners (and changed by users with edit access to the horse's information).
import type { FastifyInstance } from 'fastify';
import { DEFAULT_SHARE_ACCESS, horseView, isAdmin, requireOwner, requireSection, visibleHorse } from '../access.js';
import type { Context } from '../context.js';
import { parseDay } from '../dates.js';
import { ApiError, Validator, asObject } from '../errors.js';
import { requireUser, sendWithEtag } from '../http.js';
import { HORSE_TEXT_FIELDS, blankHorse, type Horse, type HorseTextField } from '../store.js';
import { publicHorse } from '../views.js';

const GENDERS = new Set(['stallion', 'mare', 'gelding', 'unknown']);

// The horse form's rules: text limits per field, the formats of the identifiers, and the range of
// birth dates its calendar offers.
const LIMITS: Record<HorseTextField, number> = {
  name: 60,
  gender: 20,
  breed: 100,
  color: 100,
  dateOfBirth: 30,
  ueln: 15,
  microchip: 15,
  ownerName: 100,
  disease: 200,
  description: 2000,
};
const UELN = /^\d{3}[A-Z0-9]{12}$/;
const MICROCHIP = /^\d{15}$/;
const FIRST_BIRTH_DAY = '1900-01-01';
const LAST_BIRTH_DAY = '2100-12-31';

const TEXTS = {
  nameRequired: 'Name is required',
  genderRequired: 'Gender is required',
  uelnInvalid: 'UELN must be 15 letters or digits, starting with the 3-digit country code',
  microchipInvalid: 'Microchip must contain exactly 15 digits (0-9)',
};

type HorseChanges = Partial<Pick<Horse, HorseTextField | 'horseOfTheWeekConsent' | 'isActive'>>;

// Reads the members a client may write: an absent member is no change, null clears a field, an
// empty text counts as null. Name and gender cannot be cleared and are required for a new horse.
// Other members are ignored.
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
    changes[field] = text as never;
    if (text === null) continue;
    if (text.length > LIMITS[field]) v.add(field, `${field} must be at most ${LIMITS[field]} characters.`);
    else if (field === 'gender' && !GENDERS.has(text)) v.add(field, 'Gender must be stallion, mare or gelding.');
    else if (field === 'ueln' && !UELN.test(text)) v.add(field, TEXTS.uelnInvalid);
    else if (field === 'microchip' && !MICROCHIP.test(text)) v.add(field, TEXTS.microchipInvalid);
    else if (field === 'dateOfBirth') {
      const day = parseDay(text.slice(0, 10));
      if (day === null || (text.length > 10 && Number.isNaN(Date.parse(text)))) v.add(field, 'Date of birth must be a date.');
      else if (text.slice(0, 10) < FIRST_BIRTH_DAY || text.slice(0, 10) > LAST_BIRTH_DAY) v.add(field, `Date of birth must lie between ${FIRST_BIRTH_DAY} and ${LAST_BIRTH_DAY}.`);
    }
  }
  if ((creating || 'name' in body) && !changes.name) v.add('name', TEXTS.nameRequired);
  if ((creating || 'gender' in body) && !changes.gender && !v.has('gender')) v.add('gender', TEXTS.genderRequired);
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
    // Administrators read any horse, as they read any analysis, without the rights of an owner.
    const horse = ctx.store.horses.get(request.params.id);
    if (horse && isAdmin(user) && horse.ownerId !== user.userId && !ctx.store.shareOf(horse.horseId, user.userId)) {
      return publicHorse(ctx.store, { horse, owner: false, share: null, access: DEFAULT_SHARE_ACCESS });
    }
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
