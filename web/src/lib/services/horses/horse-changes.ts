// Creating, changing and deleting horses. Online, the backend is asked at once; when it cannot be
// reached, or fails in a way that may pass, the change is kept locally and waits in the sync queue.
// A horse created offline keeps its temporary id until the queue has created it, so every change
// of such a horse goes through the queue: sent directly, the backend would not know the id, and
// the queued create would still carry the old fields.

import { isAccountChangedError } from '$lib/api/errors';
import { apiRequest } from '$lib/api/request';
import { CacheKeys } from '$lib/services/cache';
import { connectivity } from '$lib/services/connectivity';
import { Collections, offlineDb } from '$lib/services/offline-db';
import { isPermanentClientError } from '$lib/services/sync/sync-errors';
import { syncQueue } from '$lib/services/sync/sync-queue';
import { invalidateResources } from '$lib/utils/change-signals.svelte';
import { dropCached } from './cached';
import { saveHorseLocally } from './get-horse';
import { horsePath, isTemporaryHorseId } from './paths';
import { HORSES, type Horse, type HorseFields } from './types';

export const HORSE_DELETED_PENDING_SYNC = 'Horse deleted (pending sync)';
const NEW_HORSE_NAME = 'New Horse';
const ANALYSES_RESOURCE = 'analyses';

// A field given as undefined is no field: JSON leaves it out of the request, so the local record
// must not lose its value either.
const givenFields = (fields: HorseFields): HorseFields =>
  Object.fromEntries(Object.entries(fields).filter(([, value]) => value !== undefined));

const sendable = (horseId: string): boolean => connectivity.isOnline && !isTemporaryHorseId(horseId);

// A refusal of the request itself and an account change reach the caller; anything else may pass,
// and the change is queued instead.
function throwUnlessPassing(error: unknown, queuedText: string): void {
  if (isAccountChangedError(error) || isPermanentClientError(error)) throw error;
  console.warn(queuedText, error);
}

export async function createHorse(fields: HorseFields): Promise<{ horse: Horse }> {
  if (connectivity.isOnline) {
    const horse = await apiRequest<Horse>('/horses', { method: 'POST', body: fields });
    await dropCached(CacheKeys.HORSES);
    await saveHorseLocally(horse);
    invalidateResources(HORSES);
    return { horse };
  }
  const tempId = syncQueue.generateTempId();
  // The record lives under its temporary id, which the queue later maps to the backend's id.
  const horse: Horse = {
    name: NEW_HORSE_NAME,
    gender: 'unknown',
    isActive: true,
    createdAt: new Date().toISOString(),
    ...givenFields(fields),
    horseId: tempId,
  };
  await offlineDb.upsert(HORSES, tempId, horse);
  await syncQueue.enqueue({
    entityType: 'horse',
    entityId: tempId,
    operation: 'create',
    endpoint: '/horses',
    method: 'POST',
    body: fields,
    tempId,
  });
  invalidateResources(HORSES);
  return { horse };
}

export async function updateHorse(horseId: string, changes: HorseFields): Promise<Horse> {
  const local = await offlineDb.getById<Horse>(HORSES, horseId);
  const merged: Horse = { ...local, ...givenFields(changes), horseId };
  await offlineDb.upsert(HORSES, horseId, merged);

  if (sendable(horseId)) {
    let saved: Horse | null = null;
    try {
      saved = await apiRequest<Horse>(horsePath(horseId), { method: 'PUT', body: changes });
    } catch (error) {
      throwUnlessPassing(error, 'Failed to update horse on server, queued for sync:');
    }
    if (saved) {
      await dropCached(CacheKeys.HORSES, CacheKeys.HORSE_DETAIL(horseId));
      await saveHorseLocally({ ...saved, horseId: saved.horseId || horseId });
      invalidateResources(HORSES);
      return saved;
    }
  }
  await syncQueue.enqueue({
    entityType: 'horse',
    entityId: horseId,
    operation: 'update',
    endpoint: horsePath(horseId),
    method: 'PUT',
    body: changes,
  });
  invalidateResources(HORSES);
  return merged;
}

// The horse's own record and everything stored under it. Removed only once the backend has
// deleted the horse or the deletion waits in the queue, so that a refused deletion loses nothing.
async function removeLocalCopies(horseId: string): Promise<void> {
  await Promise.all([
    offlineDb.remove(HORSES, horseId),
    offlineDb.removeByHorseId(Collections.ANALYSES, horseId),
    offlineDb.removeByHorseId(Collections.DIARIES, horseId),
  ]);
}

export async function deleteHorse(horseId: string): Promise<unknown> {
  if (sendable(horseId)) {
    let answer: unknown;
    let deleted = false;
    try {
      answer = await apiRequest(horsePath(horseId), { method: 'DELETE' });
      deleted = true;
    } catch (error) {
      throwUnlessPassing(error, 'Failed to delete horse on server, queued for sync:');
    }
    if (deleted) {
      await removeLocalCopies(horseId);
      await dropCached(
        CacheKeys.HORSES,
        CacheKeys.HORSE_DETAIL(horseId),
        CacheKeys.HORSE_ANALYSES(horseId),
        CacheKeys.HORSE_DIARIES(horseId),
      );
      invalidateResources(HORSES, ANALYSES_RESOURCE);
      return answer;
    }
  }
  // For a horse created offline the queue forgets its create and every later change instead.
  await syncQueue.enqueue({
    entityType: 'horse',
    entityId: horseId,
    operation: 'delete',
    endpoint: horsePath(horseId),
    method: 'DELETE',
  });
  await removeLocalCopies(horseId);
  invalidateResources(HORSES, ANALYSES_RESOURCE);
  return { message: HORSE_DELETED_PENDING_SYNC };
}
