// A horse's diary entries. Reading needs access to the diary; writing needs edit access, and a
// user the horse is shared with changes only the entries they wrote.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { requireSection, visibleHorse, type HorseView } from '../access.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, badRequest, notFound } from '../errors.js';
import { queryText, requireUser, sendWithEtag } from '../http.js';
import { newId, type DiaryEntry, type User } from '../store.js';
import { DIARY_FIELDS, publicDiary } from '../views.js';

export const DIARY_CATEGORIES = new Set([
  'veterinary', 'vaccinations', 'drugs', 'feed', 'supplements', 'shoeing', 'osteopath', 'dentist', 'coggins', 'vermifugo', 'boarding', 'general',
]);
const MAX_FIELD = 4000;
const DEFAULT_PAGE = 50;
const MAX_PAGE = 100;

// A cursor is the opaque form of the position of the next page's first entry.
const cursorOf = (offset: number): string => Buffer.from(`o:${offset}`).toString('base64url');
function offsetOf(cursor: string): number {
  const match = /^o:(\d+)$/.exec(Buffer.from(cursor, 'base64url').toString());
  if (!match) throw badRequest('The cursor is not one this list gave.');
  return Number(match[1]);
}

// The category and the fields a request sets; numbers are kept as their text, blanks as null.
function diaryValues(body: Record<string, unknown>, creating: boolean): { category?: string; fields: Record<string, string | null> } {
  const v = new Validator();
  let category: string | undefined;
  if (creating || body.category !== undefined) {
    category = body.category === undefined || body.category === null ? 'general' : (body.category as string);
    if (typeof category !== 'string' || !DIARY_CATEGORIES.has(category)) v.add('category', 'Category is not a diary category.');
  }
  const fields: Record<string, string | null> = {};
  for (const key of DIARY_FIELDS) {
    if (!(key in body)) continue;
    const value = body[key];
    if (value !== null && typeof value !== 'string' && typeof value !== 'number') {
      v.add(key, `${key} must be a text, a number or null.`);
      continue;
    }
    const text = value === null ? null : String(value).trim() || null;
    if (text !== null && text.length > MAX_FIELD) v.add(key, `${key} must be at most ${MAX_FIELD} characters.`);
    fields[key] = text;
  }
  v.done();
  return { category, fields };
}

function requireAuthor(view: HorseView, entry: DiaryEntry, user: User): void {
  requireSection(view, 'diary', 'edit');
  if (!view.owner && entry.createdByUserId !== user.userId) {
    throw new ApiError(403, 'FORBIDDEN', 'You can only change the diary entries you wrote.');
  }
}

export function diaryRoutes(app: FastifyInstance, ctx: Context): void {
  const entryOf = async (request: FastifyRequest<{ Params: { id: string; diaryId: string } }>) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireSection(view, 'diary', 'view');
    const entry = ctx.store.diaries.get(request.params.diaryId);
    if (!entry || entry.horseId !== view.horse.horseId) throw notFound('Diary entry not found.');
    return { user, view, entry };
  };

  // Newest first; `category` keeps one category.
  app.get<{ Params: { id: string } }>('/api/horses/:id/diaries', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireSection(view, 'diary', 'view');
    const category = queryText(request, 'category');
    const entries = [...ctx.store.diaries.values()]
      .filter((d) => d.horseId === view.horse.horseId && (!category || d.category === category))
      .sort((a, b) => b.createdAt.localeCompare(a.createdAt) || a.diaryId.localeCompare(b.diaryId));
    // A request that names a page size or a cursor gets pages; without either the whole list.
    const limitText = queryText(request, 'limit');
    const cursor = queryText(request, 'cursor');
    if (limitText === undefined && cursor === undefined) return sendWithEtag(request, reply, entries.map(publicDiary));
    const limit = Number(limitText ?? DEFAULT_PAGE);
    if (!Number.isInteger(limit) || limit < 1 || limit > MAX_PAGE) throw badRequest(`limit must be a whole number from 1 to ${MAX_PAGE}.`);
    const offset = cursor === undefined ? 0 : offsetOf(cursor);
    const items = entries.slice(offset, offset + limit).map(publicDiary);
    const hasMore = offset + limit < entries.length;
    return sendWithEtag(request, reply, { items, nextCursor: hasMore ? cursorOf(offset + limit) : null, hasMore });
  });

  app.post<{ Params: { id: string } }>('/api/horses/:id/diaries', async (request, reply) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireSection(view, 'diary', 'edit');
    const { category, fields } = diaryValues(asObject(request.body), true);
    const now = new Date().toISOString();
    const entry: DiaryEntry = { diaryId: newId(), horseId: view.horse.horseId, category: category!, fields, createdAt: now, updatedAt: now, createdByUserId: user.userId };
    ctx.store.diaries.set(entry.diaryId, entry);
    return reply.code(201).send(publicDiary(entry));
  });

  // Members left out stay as they are.
  app.put<{ Params: { id: string; diaryId: string } }>('/api/horses/:id/diaries/:diaryId', async (request) => {
    const { user, view, entry } = await entryOf(request);
    requireAuthor(view, entry, user);
    const { category, fields } = diaryValues(asObject(request.body), false);
    if (category) entry.category = category;
    Object.assign(entry.fields, fields);
    entry.updatedAt = new Date().toISOString();
    return publicDiary(entry);
  });

  app.delete<{ Params: { id: string; diaryId: string } }>('/api/horses/:id/diaries/:diaryId', async (request) => {
    const { user, view, entry } = await entryOf(request);
    requireAuthor(view, entry, user);
    ctx.store.diaries.delete(entry.diaryId);
    return { message: 'Diary entry deleted.', diaryId: entry.diaryId };
  });
}
