// `videoCacheService`: analysis videos kept for a day in "video-cache", and the most recently read
// ones held in memory as blobs (at most `CACHE_BUDGETS.memory.videoBlobs`), least recently used
// first out, so that switching back and forth between two tabs does not read the file every time.

import { exists, readFile } from '$lib/native/fs';
import { CACHE_BUDGETS, registerInMemoryVideos } from '$lib/services/cache';
import { AnalysisFileCache } from './analysis-file-cache';

export const VIDEO_CACHE_DIR = 'video-cache';
export const VIDEO_TTL_MS = 86_400_000;
export const VIDEO_MIME_TYPE = 'video/mp4';

/** Answers the download address of a video, or null when there is none. */
export type VideoAddressGetter = () => Promise<string | null>;

export interface VideoProgress {
  loaded: number;
  total: number;
}

export interface VideoCacheStats {
  totalSize: number;
  totalVideos: number;
  oldestVideo?: number;
  newestVideo?: number;
}

export const videoFileKey = (videoKey: string): string => `video-${videoKey}`;

export class VideoCacheService extends AnalysisFileCache {
  // In least-recently-used order: the first entry leaves first.
  readonly #memory = new Map<string, Blob>();

  constructor() {
    super(VIDEO_CACHE_DIR, CACHE_BUDGETS.disk.video, 'video cache');
  }

  init(): Promise<void> {
    return this.initialize();
  }

  #remember(videoKey: string, blob: Blob): void {
    this.#memory.delete(videoKey);
    while (this.#memory.size >= CACHE_BUDGETS.memory.videoBlobs) {
      const oldest = this.#memory.keys().next().value;
      if (oldest === undefined) break;
      this.#memory.delete(oldest);
    }
    if (CACHE_BUDGETS.memory.videoBlobs > 0) this.#memory.set(videoKey, blob);
  }

  // Makes sure the file is cached: a valid entry is enough unless `force`; else it is downloaded.
  async #ensureFile(videoKey: string, getAddress: VideoAddressGetter, force: boolean): Promise<boolean> {
    const key = videoFileKey(videoKey);
    if (!force && (await this.cache.getExistingCachedFile(key)) !== null) return true;
    const address = await getAddress();
    if (!address) return false;
    const local = await this.cache.getCachedFile(key, address, {
      forceRefresh: true,
      extension: 'mp4',
      ttl: VIDEO_TTL_MS,
    });
    return local !== null;
  }

  async #readBlob(videoKey: string): Promise<Blob | null> {
    const entry = this.cache.getCacheEntry(videoFileKey(videoKey));
    if (!entry) return null;
    const blob = new Blob([await readFile(entry.localPath)], { type: VIDEO_MIME_TYPE });
    this.#remember(videoKey, blob);
    return blob;
  }

  /** The video as a blob: from memory, else from the cached file, else downloaded; null on failure. */
  async getVideo(videoKey: string, getAddress: VideoAddressGetter, force = false): Promise<Blob | null> {
    try {
      await this.init();
      if (!force) {
        const held = this.#memory.get(videoKey);
        if (held) {
          this.#remember(videoKey, held);
          return held;
        }
      }
      if (await this.#ensureFile(videoKey, getAddress, force)) {
        const blob = await this.#readBlob(videoKey);
        if (blob) return blob;
      }
      console.warn(`Video ${videoKey} could not be cached`);
      return null;
    } catch (error) {
      console.warn(`Video ${videoKey} unavailable:`, error);
      return null;
    }
  }

  /** Downloads the video afresh; reports its size once when it is stored. */
  async downloadVideo(
    videoKey: string,
    getAddress: VideoAddressGetter,
    onProgress?: (progress: VideoProgress) => void,
  ): Promise<Blob | null> {
    try {
      await this.init();
      if (!(await this.#ensureFile(videoKey, getAddress, true))) {
        console.warn(`Video ${videoKey} could not be downloaded`);
        return null;
      }
      const size = this.cache.getCacheEntry(videoFileKey(videoKey))?.size ?? 0;
      onProgress?.({ loaded: size, total: size });
      return await this.#readBlob(videoKey);
    } catch (error) {
      console.warn(`Video ${videoKey} unavailable:`, error);
      return null;
    }
  }

  /**
   * The local address of the cached file, whatever the entry's age: a player streams it without
   * reading it into memory. Null when nothing is cached or the file is gone.
   */
  async getStreamUrl(videoKey: string): Promise<string | null> {
    try {
      await this.init();
      const key = videoFileKey(videoKey);
      const entry = this.cache.getCacheEntry(key);
      if (!entry) return null;
      if (await exists(entry.localPath)) return entry.assetUrl;
      await this.cache.clearCache(key);
      return null;
    } catch (error) {
      console.warn(`No local address for video ${videoKey}:`, error);
      return null;
    }
  }

  /** Makes sure each video is cached, one after another; failures are left out. */
  async preloadVideos(
    videos: readonly { analysisId: string; sasUrlGetter: VideoAddressGetter }[],
  ): Promise<void> {
    for (const video of videos) {
      try {
        await this.init();
        await this.#ensureFile(video.analysisId, video.sasUrlGetter, false);
      } catch (error) {
        console.warn(`Failed to preload video ${video.analysisId}:`, error);
      }
    }
  }

  async getCacheStats(): Promise<VideoCacheStats> {
    try {
      await this.init();
      const stats = this.cache.getCacheStats();
      const answer: VideoCacheStats = { totalSize: stats.totalSize, totalVideos: stats.totalFiles };
      if (stats.oldestFile !== undefined) answer.oldestVideo = stats.oldestFile;
      if (stats.newestFile !== undefined) answer.newestVideo = stats.newestFile;
      return answer;
    } catch (error) {
      console.error('Error getting video cache stats', error);
      return { totalSize: 0, totalVideos: 0 };
    }
  }

  cleanupOldVideos(): Promise<void> {
    return this.cleanup();
  }

  /** Drops the video of one key from memory, or every video when no key is given. */
  clearMemory(videoKey?: string): void {
    if (videoKey === undefined) this.#memory.clear();
    else this.#memory.delete(videoKey);
  }

  getMemoryStats(): { totalSize: number; totalVideos: number } {
    let totalSize = 0;
    for (const blob of this.#memory.values()) totalSize += blob.size;
    return { totalSize, totalVideos: this.#memory.size };
  }

  override async clearAll(): Promise<void> {
    await super.clearAll();
    this.#memory.clear();
  }

  async clearVideo(videoKey: string): Promise<void> {
    this.#memory.delete(videoKey);
    try {
      await this.init();
      await this.cache.clearCache(videoFileKey(videoKey));
    } catch (error) {
      console.error(`Failed to clear video ${videoKey}:`, error);
    }
  }
}

export const videoCacheService = new VideoCacheService();

registerInMemoryVideos({
  clearMemory: () => videoCacheService.clearMemory(),
  getMemoryStats: () => {
    const { totalSize, totalVideos } = videoCacheService.getMemoryStats();
    return { bytes: totalSize, count: totalVideos };
  },
});
