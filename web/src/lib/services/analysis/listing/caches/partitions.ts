// The three analysis caches as the cache coordinator reaches them. Each cache module is loaded only
// when a page first needs it, so the coordinator's operations load it on demand too: trimming or
// emptying a cache that this run never opened still finds its files of earlier runs. The videos held
// in memory register with the video cache itself, as only a loaded cache can hold any.

import { registerCachePartition } from '$lib/services/cache';

const results = () => import('./result-cache').then((m) => m.analysisResultCacheService);
const videos = () => import('./video-cache').then((m) => m.videoCacheService);
const angleImages = () => import('./angle-image-cache').then((m) => m.angleImageCacheService);

registerCachePartition('analysisResults', {
  cleanup: async () => (await results()).cleanup(),
  clearAll: async () => (await results()).clearAll(),
  diskSize: async () => (await (await results()).getCacheStats()).totalSize,
});
registerCachePartition('video', {
  cleanup: async () => (await videos()).cleanupOldVideos(),
  clearAll: async () => (await videos()).clearAll(),
  diskSize: async () => (await (await videos()).getCacheStats()).totalSize,
});
registerCachePartition('angleImages', {
  cleanup: async () => (await angleImages()).cleanup(),
  clearAll: async () => (await angleImages()).clearAll(),
  diskSize: async () => (await (await angleImages()).getCacheStats()).totalSize,
});
