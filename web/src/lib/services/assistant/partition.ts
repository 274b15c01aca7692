// The chat image cache as the cache coordinator reaches it. The cache module is loaded only when
// the coordinator first trims, clears or measures it, which still finds the files of earlier runs.

import { registerCachePartition } from '$lib/services/cache';

const chatImages = () => import('./chat-images');

registerCachePartition('chatImages', {
  cleanup: async () => (await chatImages()).cleanupChatImageCache(),
  clearAll: async () => (await chatImages()).clearChatImageCache(),
  diskSize: async () => (await (await chatImages()).getChatImageCacheStats()).totalSize,
});
