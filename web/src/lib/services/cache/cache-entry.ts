// One cached answer of `advancedCache`, as kept in memory and written to its JSON file.

export type CachePriority = 'low' | 'medium' | 'high';

export interface CacheEntry<T = unknown> {
  data: T;
  /** Clock in ms when stored. */
  timestamp: number;
  /** Lifetime in ms. */
  ttl: number;
  /** Estimated size in bytes. */
  size: number;
  metadata: { priority: CachePriority; version: '1.0' };
  /** Kept with the entry, so that clearing a tag also reaches entries stored before a restart. */
  tags?: string[];
}

export const DEFAULT_TTL_MS = 300_000;

export interface CacheStats {
  totalEntries: number;
  totalSize: number;
  oldestEntry?: number;
  newestEntry?: number;
}

export const isExpired = (entry: CacheEntry, now = Date.now()): boolean => now - entry.timestamp > entry.ttl;

/** Binary values stay in memory: they have no faithful JSON form. */
export const isBinary = (value: unknown): boolean =>
  (typeof Blob !== 'undefined' && value instanceof Blob) ||
  value instanceof ArrayBuffer ||
  ArrayBuffer.isView(value);

export function estimateSize(value: unknown): number {
  if (typeof Blob !== 'undefined' && value instanceof Blob) return value.size;
  if (value instanceof ArrayBuffer || ArrayBuffer.isView(value)) return value.byteLength;
  try {
    const text = JSON.stringify(value);
    return text === undefined ? 0 : text.length * 2;
  } catch (error) {
    console.warn('Failed to estimate cache size:', error);
    return 1024;
  }
}

export function statsOf(entries: Iterable<CacheEntry>): CacheStats {
  const stats: CacheStats = { totalEntries: 0, totalSize: 0 };
  for (const entry of entries) {
    stats.totalEntries += 1;
    stats.totalSize += entry.size;
    stats.oldestEntry = Math.min(stats.oldestEntry ?? entry.timestamp, entry.timestamp);
    stats.newestEntry = Math.max(stats.newestEntry ?? entry.timestamp, entry.timestamp);
  }
  return stats;
}
