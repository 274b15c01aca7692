// The horse service's use of the response cache: reads through a key when the caller allows it,
// and drops the keys a change makes stale.

import { advancedCache } from '$lib/services/cache';

export const readThroughCache = <T>(key: string, useCache: boolean, load: () => Promise<T>): Promise<T> =>
  useCache ? advancedCache.withCache(key, load) : load();

export async function dropCached(...keys: string[]): Promise<void> {
  await Promise.all(keys.map((key) => advancedCache.delete(key)));
}
