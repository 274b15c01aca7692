// The list of the user's horses: from the backend when it can be reached (with the stored entity
// tag, so an unchanged list costs one 304), kept in the offline store, and with the changes still
// waiting in the sync queue laid over the server's records.

import { assertAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { apiRequest, apiRequestWithMeta } from '$lib/api/request';
import { advancedCache, CacheKeys } from '$lib/services/cache';
import { connectivity, isSilentApiError } from '$lib/services/connectivity';
import { noteHorseImagePaths } from '$lib/services/images/horse-images';
import { offlineDb } from '$lib/services/offline-db';
import { syncQueue } from '$lib/services/sync/sync-queue';
import { HORSES, type Horse } from './types';

export const INVALID_HORSES_RESPONSE = 'Invalid horses response';

// Changes the server has not seen yet win over its records: a queued delete hides the horse, a
// queued create or update shows the local copy.
async function withQueuedChanges(index: Map<string, Horse>): Promise<Map<string, Horse>> {
  for (const change of await syncQueue.getQueue()) {
    if (change.entityType !== 'horse') continue;
    if (change.operation === 'delete') {
      index.delete(change.entityId);
      continue;
    }
    const local = await offlineDb.getById<Horse>(HORSES, change.entityId);
    if (local) index.set(change.entityId, local);
  }
  return index;
}

async function fetchFromServer(useCache: boolean, check: () => void): Promise<Horse[]> {
  let list: unknown;
  let etag: string | null = null;
  if (useCache) {
    list = await advancedCache.withCache(CacheKeys.HORSES, () => apiRequest<unknown>('/horses'));
  } else {
    const storedTag = await offlineDb.getCollectionEtag(HORSES);
    check();
    const answer = await apiRequestWithMeta<unknown>('/horses', {
      headers: storedTag ? { 'If-None-Match': storedTag } : {},
    });
    check();
    if (answer.notModified) {
      await offlineDb.setLastSyncedAt(HORSES, Date.now());
      check();
      const local = await offlineDb.getAll<Horse>(HORSES);
      noteHorseImagePaths(local);
      return local;
    }
    list = answer.data;
    etag = answer.etag;
  }
  check();
  if (!Array.isArray(list)) throw new Error(INVALID_HORSES_RESPONSE);
  noteHorseImagePaths(list as Horse[]);

  const index = new Map((list as Horse[]).map((horse) => [horse.horseId, horse]));
  const merged = await withQueuedChanges(index);
  check();
  try {
    await offlineDb.replaceAll(HORSES, Object.fromEntries(merged));
    if (etag) await offlineDb.setCollectionEtag(HORSES, etag);
  } catch (error) {
    if (isSilentApiError(error)) throw error;
    console.error('Failed to save horses to offline DB:', error);
  }
  check();
  return [...merged.values()];
}

/** The user's horses; offline, or when the backend fails, the stored copies, newest first. */
export async function getHorses(useCache = true): Promise<Horse[]> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  check();
  if (connectivity.isOnline) {
    try {
      return await fetchFromServer(useCache, check);
    } catch (error) {
      if (isSilentApiError(error)) throw error;
      console.warn('Failed to fetch horses from API, falling back to offline DB:', error);
    }
  }
  const local = await offlineDb.getAll<Horse>(HORSES);
  check();
  return local;
}
