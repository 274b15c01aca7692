// The assistant: conversations, the chat call with its scripted answers, confirming, declining and
// undoing the changes it proposes, and a horse's AI memory. Only own horses can be talked about.
import type { FastifyInstance, FastifyRequest } from 'fastify';
import { requireOwner, visibleHorse } from '../access.js';
import { namedOwnHorse, publicMessage, scriptedAnswer, type AiActionRecord, type AiConversationRecord, type AiMessageRecord } from '../assistant.js';
import type { Context } from '../context.js';
import { ApiError, Validator, asObject, notFound } from '../errors.js';
import { requireUser } from '../http.js';
import { newId, type Horse, type Store, type User } from '../store.js';

export const MAX_AI_MESSAGE = 4000;
export const MAX_AI_IMAGES = 3;
export const MAX_AI_IMAGE_BYTES = 5 * 1024 * 1024;
const JPEG_PREFIX = 'data:image/jpeg;base64,';

// Any horse of another user is refused alike, shared with this one or not.
const ownHorse = (store: Store, user: User, horseId: string): Horse => {
  const horse = store.horses.get(horseId);
  if (!horse) throw notFound('Horse not found.');
  if (horse.ownerId !== user.userId) throw new ApiError(403, 'FORBIDDEN', 'The assistant can only work on your own horses.');
  return horse;
};

function conversationOf(store: Store, user: User, conversationId: unknown): AiConversationRecord {
  const conversation = typeof conversationId === 'string' ? store.aiConversations.get(conversationId) : undefined;
  if (!conversation || conversation.ownerId !== user.userId) throw notFound('Conversation not found.');
  return conversation;
}

interface ChatInput {
  conversationId: string | null;
  horseId: string | null;
  message: string;
  images: string[];
}

function chatInput(body: Record<string, unknown>): ChatInput {
  const v = new Validator();
  const text = body.message ?? '';
  if (typeof text !== 'string') v.add('message', 'message must be a text.');
  else if (text.length > MAX_AI_MESSAGE) v.add('message', `message must be at most ${MAX_AI_MESSAGE} characters.`);
  const images = body.images ?? [];
  if (!Array.isArray(images)) v.add('images', 'images must be a list.');
  else {
    if (images.length > MAX_AI_IMAGES) v.add('images', `At most ${MAX_AI_IMAGES} images can be sent.`);
    for (const image of images) {
      if (typeof image !== 'string' || !image.startsWith(JPEG_PREFIX)) v.add('images', 'Each image must be a JPEG data URL.');
      else if (Buffer.from(image.slice(JPEG_PREFIX.length), 'base64').length > MAX_AI_IMAGE_BYTES) v.add('images', 'Each image must be at most 5 MiB.');
    }
  }
  for (const key of ['conversationId', 'horseId'] as const) {
    if (body[key] !== undefined && body[key] !== null && typeof body[key] !== 'string') v.add(key, `${key} must be a text or null.`);
  }
  v.done();
  const trimmed = (text as string).trim();
  if (trimmed === '' && (images as string[]).length === 0) throw new ApiError(400, 'BAD_REQUEST', 'A message or an image is required.');
  return {
    conversationId: (body.conversationId as string | null | undefined) || null,
    horseId: (body.horseId as string | null | undefined) || null,
    message: trimmed,
    images: images as string[],
  };
}

const HORSE_FIELD_NAMES = new Set(['breed', 'microchip']);

// Applies a confirmed change; answers what undo needs, or throws when it cannot be applied.
function apply(store: Store, user: User, action: AiActionRecord, horse: Horse | null): AiActionRecord['applied'] {
  const now = new Date().toISOString();
  switch (action.type) {
    case 'create_diary_entry': {
      const value = JSON.parse(action.value) as { horseId?: string | null; category?: string; date?: string; notes?: string };
      const target = value.horseId ? ownHorse(store, user, value.horseId) : horse;
      if (!target) throw new ApiError(400, 'BAD_REQUEST', 'Choose a horse for this entry first.');
      const diaryId = newId();
      const fields: Record<string, string | null> = value.category === 'vaccinations'
        ? { field1: 'influenza', field2: value.date ?? null, field6: value.notes ?? null }
        : { field1: 'normal', field2: value.date ?? null, field6: value.notes ?? null };
      store.diaries.set(diaryId, { diaryId, horseId: target.horseId, category: value.category ?? 'general', fields, createdAt: now, updatedAt: now, createdByUserId: user.userId });
      return { diaryId };
    }
    case 'update_horse_description': {
      if (!horse) throw new ApiError(400, 'BAD_REQUEST', 'Choose a horse first.');
      const previous = { description: horse.description };
      horse.description = action.value;
      horse.updatedAt = now;
      return { horseId: horse.horseId, previous };
    }
    case 'save_horse_photos':
      return {};
    default:
      throw new ApiError(400, 'BAD_REQUEST', 'This action cannot be confirmed.');
  }
}

function undo(store: Store, action: AiActionRecord): void {
  const applied = action.applied ?? {};
  if (applied.diaryId) store.diaries.delete(applied.diaryId);
  const horse = applied.horseId ? store.horses.get(applied.horseId) : undefined;
  if (horse && applied.previous) {
    Object.assign(horse, applied.previous);
    horse.updatedAt = new Date().toISOString();
  }
}

export function assistantRoutes(app: FastifyInstance, ctx: Context): void {
  const target = async (request: FastifyRequest) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const conversation = conversationOf(ctx.store, user, body.conversationId);
    const message = conversation.messages.find((m) => m.messageId === body.messageId);
    const action = message?.actions.find((a) => a.actionId === body.actionId);
    if (!message || !action) throw notFound('Action not found.');
    return { user, body, conversation, message, action };
  };

  app.get('/api/ai/conversations', async (request) => {
    const user = await requireUser(ctx, request);
    return [...ctx.store.aiConversations.values()]
      .filter((c) => c.ownerId === user.userId)
      .sort((a, b) => b.updatedAt.localeCompare(a.updatedAt))
      .map((c) => ({ conversationId: c.conversationId, horseId: c.horseId, updatedAt: c.updatedAt }));
  });

  app.get<{ Params: { id: string } }>('/api/ai/conversations/:id/messages', async (request) => {
    const user = await requireUser(ctx, request);
    return conversationOf(ctx.store, user, request.params.id).messages.map(publicMessage);
  });

  // Three images of up to 5 MiB each, as base64 text, and the message.
  app.post('/api/ai/chat', { bodyLimit: 24 * 1024 * 1024 }, async (request) => {
    const user = await requireUser(ctx, request);
    const body = asObject(request.body);
    const input = chatInput(body);
    let horse = input.horseId ? ownHorse(ctx.store, user, input.horseId) : null;
    const conversation = input.conversationId
      ? conversationOf(ctx.store, user, input.conversationId)
      : { conversationId: newId(), ownerId: user.userId, horseId: null, updatedAt: '', messages: [] };
    horse = namedOwnHorse(ctx.store, user, input.message) ?? horse ?? (conversation.horseId ? ctx.store.horses.get(conversation.horseId) ?? null : null);
    const latest = horse ? ctx.store.analysesOfHorse(horse.horseId).filter((a) => a.status === 'completed').sort((a, b) => b.createdAt.localeCompare(a.createdAt))[0] : undefined;
    const now = new Date();
    const script = scriptedAnswer({ text: input.message, images: input.images.length, horse, latestAnalysisId: latest?.analysisId ?? null, today: now.toISOString().slice(0, 10) });
    if (script.applyFields && horse) {
      const previous = Object.fromEntries(Object.keys(script.applyFields).filter((k) => HORSE_FIELD_NAMES.has(k)).map((k) => [k, (horse as unknown as Record<string, string | null>)[k] ?? null]));
      Object.assign(horse, script.applyFields, { updatedAt: now.toISOString() });
      for (const a of script.actions) if (a.status === 'done') a.applied = { horseId: horse.horseId, previous };
    }
    const userMessage: AiMessageRecord = {
      messageId: typeof body.clientMessageId === 'string' && body.clientMessageId ? body.clientMessageId : newId(),
      conversationId: conversation.conversationId,
      role: 'user',
      messageType: input.images.length > 0 ? 'image' : 'text',
      content: input.message,
      actions: [],
      deliveryStatus: 'delivered',
      createdAt: now.toISOString(),
      horseId: horse?.horseId ?? null,
      images: input.images,
    };
    const assistantMessage: AiMessageRecord = {
      messageId: newId(),
      conversationId: conversation.conversationId,
      role: 'assistant',
      messageType: 'text',
      content: script.content,
      actions: script.actions,
      deliveryStatus: 'delivered',
      createdAt: new Date(now.getTime() + 1).toISOString(),
      horseId: horse?.horseId ?? null,
    };
    conversation.messages.push(userMessage, assistantMessage);
    conversation.horseId = horse?.horseId ?? conversation.horseId;
    conversation.updatedAt = assistantMessage.createdAt;
    ctx.store.aiConversations.set(conversation.conversationId, conversation);
    const answer: Record<string, unknown> = {
      conversationId: conversation.conversationId,
      userMessage: publicMessage(userMessage),
      assistantMessage: publicMessage(assistantMessage),
      activeHorseId: horse?.horseId ?? '',
    };
    if (script.activeAnalysisId !== undefined) answer.activeAnalysisId = script.activeAnalysisId;
    return answer;
  });

  app.post('/api/ai/actions/confirm', async (request) => {
    const { user, body, conversation, message, action } = await target(request);
    if (typeof body.accepted !== 'boolean') throw new ApiError(400, 'VALIDATION_ERROR', 'accepted must be true or false.', { validationErrors: { accepted: ['accepted must be true or false.'] } });
    if (action.status !== '') throw new ApiError(409, 'CONFLICT', 'This action was already handled.');
    if (!body.accepted) {
      message.actions = message.actions.filter((a) => a !== action);
      return publicMessage(message);
    }
    const horse = message.horseId ? ctx.store.horses.get(message.horseId) ?? null : conversation.horseId ? ctx.store.horses.get(conversation.horseId) ?? null : null;
    if (horse && horse.ownerId !== user.userId) throw new ApiError(403, 'FORBIDDEN', 'The assistant can only work on your own horses.');
    action.applied = apply(ctx.store, user, action, horse);
    action.status = 'done';
    action.canUndo = true;
    return publicMessage(message);
  });

  app.post('/api/ai/actions/undo', async (request) => {
    const { message, action } = await target(request);
    if (action.status !== 'done' || !action.canUndo) throw new ApiError(409, 'CONFLICT', 'This change cannot be undone.');
    undo(ctx.store, action);
    action.status = 'undone';
    action.canUndo = false;
    return publicMessage(message);
  });

  // Owner only: the assistant's summary of the horse's diary, written as the assistant writes it:
  // in words, never with the diary's category keys.
  app.get<{ Params: { id: string } }>('/api/horses/:id/ai-memory', async (request) => {
    const user = await requireUser(ctx, request);
    const view = visibleHorse(ctx.store, user, request.params.id);
    requireOwner(view);
    const entries = [...ctx.store.diaries.values()].filter((d) => d.horseId === view.horse.horseId).sort((a, b) => b.createdAt.localeCompare(a.createdAt));
    if (entries.length === 0) return { diarySummary: null, updatedAt: null };
    return { diarySummary: diarySummary(view.horse.name, entries), updatedAt: entries[0]!.updatedAt };
  });
}

// How the assistant names the care of each diary category.
const CARE_WORDS: Record<string, [one: string, many: string]> = {
  veterinary: ['vet visit', 'vet visits'],
  vaccinations: ['vaccination', 'vaccinations'],
  drugs: ['medication', 'medications'],
  feed: ['feeding note', 'feeding notes'],
  supplements: ['supplement', 'supplements'],
  shoeing: ['farrier visit', 'farrier visits'],
  osteopath: ['osteopath session', 'osteopath sessions'],
  dentist: ['dental check', 'dental checks'],
  coggins: ['Coggins test', 'Coggins tests'],
  vermifugo: ['deworming', 'dewormings'],
  boarding: ['boarding stay', 'boarding stays'],
  general: ['general note', 'general notes'],
};
const careOf = (category: string, count: number) => (CARE_WORDS[category] ?? ['note', 'notes'])[count === 1 ? 0 : 1];
const longDate = (iso: string) => new Date(iso).toLocaleDateString('en-GB', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' });

/** The assistant's summary of a horse's entries, newest first. */
export function diarySummary(name: string, entries: { category: string; createdAt: string }[]): string {
  const counts = new Map<string, number>();
  for (const entry of entries) counts.set(entry.category, (counts.get(entry.category) ?? 0) + 1);
  const most = [...counts].sort((a, b) => b[1] - a[1]).slice(0, 3).map(([category, count]) => `${count} ${careOf(category, count)}`);
  const listed = most.length > 1 ? `${most.slice(0, -1).join(', ')} and ${most.at(-1)}` : most[0];
  const latest = careOf(entries[0]!.category, 1);
  return `${name} has ${entries.length} diary ${entries.length === 1 ? 'entry' : 'entries'}, mostly ${listed}. The latest is ${/^[aeiou]/i.test(latest) ? 'an' : 'a'} ${latest} on ${longDate(entries[0]!.createdAt)}.`;
}
