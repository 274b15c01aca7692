// The analyses of one horse, as the backend lists them.

import { apiRequest } from '$lib/api/request';
import { CacheKeys } from '$lib/services/cache';
import { readThroughCache } from './cached';
import { horsePath } from './paths';

export function getHorseAnalyses<T = unknown>(horseId: string, useCache = true): Promise<T> {
  return readThroughCache(CacheKeys.HORSE_ANALYSES(horseId), useCache, () =>
    apiRequest<T>(horsePath(horseId, 'analyses')),
  );
}
