// The diary entries of one horse: read from the backend page by page with the stored entity tag,
// kept as offline copies, and written online or through the sync queue. An entry made offline has
// a temporary id until the queue has created it, so every later change of it goes through the
// queue as well: sent directly, the backend would not know the id, and the queued create would
// still restore the entry or carry the old fields.

import { assertAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { isAccountChangedError } from '$lib/api/errors';
import { apiRequest, apiRequestWithMeta } from '$lib/api/request';
import { advancedCache, CacheTags } from '$lib/services/cache';
import { connectivity, isSilentApiError } from '$lib/services/connectivity';
import { Collections, diaryListKey, offlineDb } from '$lib/services/offline-db';
import { errorStatus, isPermanentClientError } from '$lib/services/sync/sync-errors';
import { syncQueue } from '$lib/services/sync/sync-queue';
import { DIARY_FIELD_KEYS, type DiaryDeleteAnswer, type DiaryEntry, type DiaryEntryValues } from './types';

export const INVALID_CURSOR_RESPONSE = 'Invalid diary cursor response';
export const INVALID_CURSOR_SEQUENCE = 'Invalid diary cursor sequence';
export const CREATE_NO_DATA = 'Failed to create diary entry - API returned no data';
export const UPDATE_NO_DATA = 'Failed to update diary entry - API returned no data';
export const DELETE_FORBIDDEN = 'You do not have permission to delete this diary entry';
export const DELETED = 'Diary entry deleted successfully';
export const DELETED_PENDING_SYNC = 'Diary entry deleted (pending sync)';

const DIARIES = Collections.DIARIES;
const PAGE_LIMIT = '100';
const SPACING_MS = 100;
const FIELDS_VERSION = 2;

const segment = encodeURIComponent;
const listPath = (horseId: string) => `/horses/${segment(horseId)}/diaries`;
const entryPath = (horseId: string, diaryId: string) => `${listPath(horseId)}/${segment(diaryId)}`;
const isTemporaryId = (id: string) => id.startsWith('temp_');
const nowText = () => new Date().toISOString();

// Lists, pages, creates and updates start at least 100 ms apart, so that a burst of changes does
// not reach the backend all at once.
let lastSpacedStart = 0;
async function spaced(): Promise<void> {
  const wait = lastSpacedStart + SPACING_MS - Date.now();
  if (wait > 0) await new Promise((resolve) => setTimeout(resolve, wait));
  lastSpacedStart = Date.now();
}

export function normaliseEntry(entry: DiaryEntry): DiaryEntry {
  return { ...entry, id: entry.diaryId, updatedAt: entry.updatedAt || entry.createdAt };
}

const dropCalendarCache = (): Promise<void> => advancedCache.clear(CacheTags.DIARY_CALENDAR);

export async function getOfflineHorseDiaries(
  horseId: string,
  category?: string | null,
): Promise<DiaryEntry[]> {
  const copies = await offlineDb.getByField<DiaryEntry>(DIARIES, 'horseId', horseId);
  return category ? copies.filter((entry) => entry.category === category) : copies;
}

function isPage(
  value: unknown,
): value is { items: DiaryEntry[]; nextCursor?: string | null; hasMore?: boolean } {
  return typeof value === 'object' && value !== null && Array.isArray((value as { items?: unknown }).items);
}

function query(category: string | null, cursor?: string): string {
  const params = new URLSearchParams({ limit: PAGE_LIMIT });
  if (category) params.set('category', category);
  if (cursor) params.set('cursor', cursor);
  return params.toString();
}

async function followPages(
  first: unknown,
  horseId: string,
  category: string | null,
  check: () => void,
): Promise<DiaryEntry[]> {
  if (Array.isArray(first)) return first as DiaryEntry[];
  if (!isPage(first)) throw new Error(INVALID_CURSOR_RESPONSE);
  const entries = [...first.items];
  const used = new Set<string>();
  let { nextCursor, hasMore } = first;
  while (hasMore === true) {
    if (!nextCursor || used.has(nextCursor)) throw new Error(INVALID_CURSOR_SEQUENCE);
    used.add(nextCursor);
    await spaced();
    const page = await apiRequest<unknown>(`${listPath(horseId)}?${query(category, nextCursor)}`);
    check();
    if (Array.isArray(page)) {
      entries.push(...(page as DiaryEntry[]));
      break;
    }
    if (!isPage(page)) throw new Error(INVALID_CURSOR_RESPONSE);
    entries.push(...page.items);
    ({ nextCursor, hasMore } = page);
  }
  return entries;
}

const belongsToHorse = (change: { endpoint: string; body?: unknown }, horseId: string): boolean =>
  (change.body as { horseId?: unknown } | undefined)?.horseId === horseId ||
  change.endpoint.includes(`/horses/${horseId}/`) ||
  change.endpoint.includes(`/horses/${segment(horseId)}/`);

// Changes the server has not seen yet win over its entries: a queued delete hides the entry, a
// queued create or update shows the local copy; entries created locally come last.
async function withQueuedChanges(horseId: string, server: DiaryEntry[]): Promise<DiaryEntry[]> {
  const local = new Map((await getOfflineHorseDiaries(horseId)).map((entry) => [entry.diaryId, entry]));
  const index = new Map(server.map((entry) => [entry.diaryId, entry]));
  for (const change of await syncQueue.getQueue()) {
    if (change.entityType !== 'diary' || !belongsToHorse(change, horseId)) continue;
    if (change.operation === 'delete') {
      index.delete(change.entityId);
      continue;
    }
    const copy = local.get(change.entityId);
    if (copy) index.set(change.entityId, copy);
  }
  return [...index.values()];
}

async function saveRead(
  horseId: string,
  category: string | null,
  entries: DiaryEntry[],
  etag: string | null,
) {
  const records = Object.fromEntries(entries.map((entry) => [entry.diaryId, entry]));
  try {
    if (category) await offlineDb.upsertMany(DIARIES, records);
    else await offlineDb.replaceByHorseId(DIARIES, horseId, records);
    if (etag) await offlineDb.setCollectionEtag(diaryListKey(horseId, category), etag);
  } catch (error) {
    if (isAccountChangedError(error)) throw error;
    console.error('Failed to save diaries to offline DB:', error);
  }
}

async function readFromServer(
  horseId: string,
  category: string | null,
  check: () => void,
): Promise<DiaryEntry[]> {
  const storedTag = await offlineDb.getCollectionEtag(diaryListKey(horseId, category));
  check();
  await spaced();
  const answer = await apiRequestWithMeta<unknown>(`${listPath(horseId)}?${query(category)}`, {
    headers: storedTag ? { 'If-None-Match': storedTag } : {},
  });
  check();
  if (answer.notModified) return getOfflineHorseDiaries(horseId, category);
  const server = (await followPages(answer.data, horseId, category, check)).map(normaliseEntry);
  const list = category ? server : await withQueuedChanges(horseId, server);
  check();
  await saveRead(horseId, category, list, answer.etag);
  check();
  return list;
}

async function readHorseDiaries(horseId: string, category: string | null): Promise<DiaryEntry[]> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  check();
  if (connectivity.isOnline) {
    try {
      return await readFromServer(horseId, category, check);
    } catch (error) {
      if (isSilentApiError(error)) throw error;
      console.warn('Failed to fetch diaries from API, falling back to offline DB:', error);
    }
  }
  check();
  const copies = await getOfflineHorseDiaries(horseId, category);
  check();
  return copies;
}

const runningReads = new Map<string, Promise<DiaryEntry[]>>();

export function getHorseDiaries(horseId: string, category?: string | null): Promise<DiaryEntry[]> {
  const key = `${getAccountGeneration()}:${horseId}:${category || '*'}`;
  let read = runningReads.get(key);
  if (!read) {
    read = readHorseDiaries(horseId, category || null).finally(() => runningReads.delete(key));
    runningReads.set(key, read);
  }
  return read;
}

function bodyOf(horseId: string, values: DiaryEntryValues): Record<string, string | null> {
  const body: Record<string, string | null> = { horseId, category: values.category || 'general' };
  for (const key of DIARY_FIELD_KEYS) body[key] = values[key] || null;
  return body;
}

export async function createDiaryEntry(horseId: string, values: DiaryEntryValues): Promise<DiaryEntry> {
  const generation = getAccountGeneration();
  const body = bodyOf(horseId, values);
  if (connectivity.isOnline) {
    await spaced();
    const created = await apiRequest<DiaryEntry | null>(listPath(horseId), { method: 'POST', body });
    assertAccountGeneration(generation);
    if (!created || !created.diaryId) throw new Error(CREATE_NO_DATA);
    const entry = normaliseEntry(created);
    await dropCalendarCache();
    await offlineDb.upsert(DIARIES, entry.diaryId, entry);
    return entry;
  }
  const tempId = syncQueue.generateTempId();
  const now = nowText();
  const entry = { ...body, diaryId: tempId, id: tempId, createdAt: now, updatedAt: now } as DiaryEntry;
  await offlineDb.upsert(DIARIES, tempId, entry);
  await syncQueue.enqueue({
    entityType: 'diary',
    entityId: tempId,
    operation: 'create',
    endpoint: listPath(horseId),
    method: 'POST',
    body,
    tempId,
  });
  return entry;
}

// An account change and a refusal of the request itself reach the caller; anything else may pass,
// and the change is queued instead.
function throwUnlessPassing(error: unknown, queuedText: string): void {
  if (isAccountChangedError(error) || isPermanentClientError(error)) throw error;
  console.warn(queuedText, error);
}

export async function updateDiaryEntry(
  horseId: string,
  diaryId: string,
  values: DiaryEntryValues,
): Promise<DiaryEntry> {
  const generation = getAccountGeneration();
  const body = bodyOf(horseId, values);
  const now = nowText();
  const existing = await offlineDb.getById<DiaryEntry>(DIARIES, diaryId);
  const local = {
    ...(existing ?? { diaryId, horseId, createdAt: now }),
    ...body,
    diaryId,
    id: diaryId,
    updatedAt: now,
  } as DiaryEntry;
  await offlineDb.upsert(DIARIES, diaryId, local);
  const sent = { ...body, fieldsVersion: FIELDS_VERSION };

  if (connectivity.isOnline && !isTemporaryId(diaryId)) {
    try {
      await spaced();
      const saved = await apiRequest<DiaryEntry | null>(entryPath(horseId, diaryId), {
        method: 'PUT',
        body: sent,
      });
      assertAccountGeneration(generation);
      if (!saved || !saved.diaryId) throw new Error(UPDATE_NO_DATA);
      const entry = normaliseEntry(saved);
      await dropCalendarCache();
      await offlineDb.upsert(DIARIES, entry.diaryId, entry);
      return entry;
    } catch (error) {
      throwUnlessPassing(error, 'Failed to update diary on server, queued for sync:');
    }
  }
  assertAccountGeneration(generation);
  await syncQueue.enqueue({
    entityType: 'diary',
    entityId: diaryId,
    operation: 'update',
    endpoint: entryPath(horseId, diaryId),
    method: 'PUT',
    body: sent,
  });
  return local;
}

const statusIs = (error: unknown, status: number): boolean =>
  errorStatus(error) === status || (error instanceof Error && error.message.includes(String(status)));

export async function deleteDiaryEntry(horseId: string, diaryId: string): Promise<DiaryDeleteAnswer> {
  const generation = getAccountGeneration();
  await offlineDb.remove(DIARIES, diaryId);
  if (connectivity.isOnline && !isTemporaryId(diaryId)) {
    try {
      const answer = await apiRequest<DiaryDeleteAnswer>(entryPath(horseId, diaryId), { method: 'DELETE' });
      await dropCalendarCache();
      return answer;
    } catch (error) {
      if (isAccountChangedError(error)) throw error;
      if (statusIs(error, 404)) {
        await dropCalendarCache();
        return { message: DELETED };
      }
      if (statusIs(error, 403)) throw new Error(DELETE_FORBIDDEN, { cause: error });
      throwUnlessPassing(error, 'Failed to delete diary on server, queued for sync:');
    }
  }
  assertAccountGeneration(generation);
  // For an entry created offline the queue forgets its create and every later change instead.
  await syncQueue.enqueue({
    entityType: 'diary',
    entityId: diaryId,
    operation: 'delete',
    endpoint: entryPath(horseId, diaryId),
    method: 'DELETE',
  });
  return { message: DELETED_PENDING_SYNC };
}
