// The shared response cache as the picture service, the currency preference and the horse of the
// week use it: a read through a key with a lifetime, and dropping a key when what it holds changed.
//
// FIXME: answer these through advancedCache and CacheKeys of $lib/services/cache once that module is
// in; until then nothing is kept, so every read runs its loader and dropping a key does nothing.

export interface CacheReadOptions {
  /** Lifetime of a stored answer in milliseconds. */
  ttl?: number;
}

export const responseCache = {
  withCache<T>(_key: string, loader: () => Promise<T>, _options: CacheReadOptions = {}): Promise<T> {
    return loader();
  },
  async delete(_key: string): Promise<void> {},
};

export const ResponseCacheKeys = {
  USER_PROFILE: 'user-profile',
  HORSE_IMAGE: (horseId: string) => `horse-image-${horseId}`,
  USER_PROFILE_IMAGE: (userId: string) => `user-profile-image-${userId}`,
} as const;
