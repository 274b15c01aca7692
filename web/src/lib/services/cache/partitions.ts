// The caches of the feature pages register here what the cache coordinator does with them, so the
// coordinator (loaded on demand) needs to know none of their modules. A partition that nobody
// registered counts 0 bytes and has nothing to trim or clear.

export type DiskPartition =
  'video' | 'angleImages' | 'analysisResults' | 'images' | 'chatImages' | 'documents';

export const DISK_PARTITIONS: readonly DiskPartition[] = [
  'video',
  'angleImages',
  'analysisResults',
  'images',
  'chatImages',
  'documents',
];

export interface CachePartitionOperations {
  /** Trims the cache to its budget. */
  cleanup(): unknown;
  clearAll(): unknown;
  /** Bytes the cache holds on disk. */
  diskSize(): number | Promise<number>;
}

/** The videos that the video cache keeps in memory. */
export interface InMemoryVideos {
  clearMemory(): void;
  getMemoryStats(): { bytes: number; count: number };
}

const partitions = new Map<DiskPartition, CachePartitionOperations>();
const clearSteps = new Set<() => unknown>();
let inMemoryVideos: InMemoryVideos | null = null;

/** Registers a cache's operations; a second registration of the same partition replaces the first. */
export function registerCachePartition(partition: DiskPartition, operations: CachePartitionOperations): void {
  partitions.set(partition, operations);
}

export function registerInMemoryVideos(videos: InMemoryVideos): void {
  inMemoryVideos = videos;
}

/** A step of "clear all caches" beyond the partitions (a quiz state, for example). */
export function registerCacheClearStep(step: () => unknown): () => void {
  clearSteps.add(step);
  return () => clearSteps.delete(step);
}

export const cachePartition = (partition: DiskPartition): CachePartitionOperations | undefined =>
  partitions.get(partition);

export const registeredInMemoryVideos = (): InMemoryVideos | null => inMemoryVideos;

export const cacheClearSteps = (): (() => unknown)[] => [...clearSteps];

/** Drops every registration; for tests. */
export function clearCacheRegistrationsForTests(): void {
  partitions.clear();
  clearSteps.clear();
  inMemoryVideos = null;
}
