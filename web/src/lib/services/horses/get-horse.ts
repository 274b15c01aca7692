// One horse: from the backend when it can be reached, kept in the offline store, and from there
// when the backend cannot be reached. A horse the backend refuses or no longer has is forgotten.

import { assertAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { isAccountChangedError } from '$lib/api/errors';
import { apiRequest } from '$lib/api/request';
import { CacheKeys } from '$lib/services/cache';
import { connectivity, isSilentApiError } from '$lib/services/connectivity';
import { offlineDb } from '$lib/services/offline-db';
import { errorStatus } from '$lib/services/sync/sync-errors';
import { dropCached, readThroughCache } from './cached';
import { horsePath } from './paths';
import { HORSES, type Horse } from './types';

export const HORSE_NOT_FOUND_OFFLINE = 'Horse not found in offline database';

/** Keeps a horse the backend answered; a failure only costs the offline copy. */
export async function saveHorseLocally(horse: Horse): Promise<void> {
  try {
    await offlineDb.upsert(HORSES, horse.horseId, horse);
  } catch (error) {
    if (isAccountChangedError(error)) throw error;
    console.warn('Failed to save horse to offline DB:', error);
  }
}

export async function getHorse(horseId: string, useCache = true): Promise<Horse> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  check();
  if (connectivity.isOnline) {
    try {
      const horse = await readThroughCache(CacheKeys.HORSE_DETAIL(horseId), useCache, () =>
        apiRequest<Horse>(horsePath(horseId)),
      );
      check();
      await saveHorseLocally({ ...horse, horseId: horse.horseId || horseId });
      check();
      return horse;
    } catch (error) {
      const status = errorStatus(error);
      if (status === 403 || status === 404) {
        await Promise.all([dropCached(CacheKeys.HORSE_DETAIL(horseId)), offlineDb.remove(HORSES, horseId)]);
        throw error;
      }
      if (isSilentApiError(error)) throw error;
      console.warn(`Failed to fetch horse ${horseId} from API, falling back to offline DB:`, error);
    }
  }
  const local = await offlineDb.getById<Horse>(HORSES, horseId);
  check();
  if (!local) throw new Error(HORSE_NOT_FOUND_OFFLINE);
  return local;
}
