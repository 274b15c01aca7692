// The caches: `advancedCache` for backend answers, `FileCache` for downloaded files, the budgets
// and keys they share, and the registration through which the coordinator reaches every cache.
// The coordinator itself is loaded on demand from './coordinator'.

export {
  advancedCache,
  AdvancedCacheManager,
  type CacheSetOptions,
  type WithCacheOptions,
} from './advanced-cache';
export { CACHE_BUDGETS, CACHE_CLEANUP_TARGET, MIB } from './budgets';
export { CacheKeys, CacheTags } from './cache-keys';
export type { CacheEntry, CachePriority, CacheStats } from './cache-entry';
export { FileCache, type FileCacheEntry, type FileCacheOptions, type FileCacheStats } from './file-cache';
export {
  registerCacheClearStep,
  registerCachePartition,
  registerInMemoryVideos,
  type CachePartitionOperations,
  type DiskPartition,
  type InMemoryVideos,
} from './partitions';
