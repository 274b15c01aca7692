// "Clear Cache" of the settings page: every cache and every local flag go, the signed-in profile
// stays, so the user is still signed in after the page reloads.

import { resetPreferences } from '$lib/services/preferences';

/** The one local-storage key that survives clearing: the signed-in profile. */
export const KEPT_STORAGE_KEY = 'pelmora_user';

/** The disk budget shown after clearing when the previous one is unknown. */
export const DEFAULT_CACHE_BUDGET_BYTES = 524_288_000;

const MIB = 1_048_576;

/** Bytes as megabytes of 1048576 bytes with at most one decimal: "12.5 MB", "0 MB". */
export const formatMegabytes = (bytes: number): string => `${Math.round((bytes / MIB) * 10) / 10} MB`;

export interface CacheDiskUse {
  used: number;
  budget: number;
}

/** The caches' disk use; null when it cannot be read. */
export async function readCacheDiskUse(): Promise<CacheDiskUse | null> {
  try {
    const { appCacheCoordinator } = await import('$lib/services/cache/coordinator');
    const { disk } = await appCacheCoordinator.getStats();
    return { used: disk.total, budget: disk.budget };
  } catch (error) {
    console.warn('Failed to read the cache sizes:', error);
    return null;
  }
}

/** Clears everything but the session; rejects when any step fails, so the page can say so. */
export async function clearApplicationData(): Promise<void> {
  const { appCacheCoordinator } = await import('$lib/services/cache/coordinator');
  await appCacheCoordinator.clearAll();
  await resetPreferences();
  const kept = localStorage.getItem(KEPT_STORAGE_KEY);
  localStorage.clear();
  if (kept !== null) localStorage.setItem(KEPT_STORAGE_KEY, kept);
  sessionStorage.clear();
  if (typeof caches !== 'undefined') {
    const names = await caches.keys();
    await Promise.all(names.map((name) => caches.delete(name)));
  }
}
