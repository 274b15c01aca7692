// `analysisResultCacheService`: the result and pose documents of analyses, kept for a week in
// "analysis-results". A cached document is answered whatever its age: a result never changes under
// its version, so only the size budget and clearing remove one.

import { isPoseOverlay, type PoseOverlay } from '$lib/pose/overlay';
import { CACHE_BUDGETS, type FileCacheStats } from '$lib/services/cache';
import { getAnalysisResultUrl, getPoseDataUrl } from '../addresses';
import { AnalysisFileCache } from './analysis-file-cache';

export const RESULT_CACHE_DIR = 'analysis-results';
export const RESULT_TTL_MS = 604_800_000;

const versioned = (prefix: string, id: string, version: number): string =>
  version > 0 ? `${prefix}${id}-v${version}` : `${prefix}${id}`;

export const resultKey = (id: string, version = 0): string => versioned('result-', id, version);
export const poseKey = (id: string, version = 0): string => versioned('pose-', id, version);

export class AnalysisResultCacheService extends AnalysisFileCache {
  constructor() {
    super(RESULT_CACHE_DIR, CACHE_BUDGETS.disk.analysisResults, 'analysis result cache');
  }

  // Downloads the address into the key afresh and answers the stored document.
  async #download(key: string, url: string): Promise<unknown> {
    const local = await this.cache.getCachedFile(key, url, {
      forceRefresh: true,
      extension: 'json',
      ttl: RESULT_TTL_MS,
    });
    return local === null ? null : this.cache.readCachedFileAsJson(key);
  }

  async getAnalysisResult<T = unknown>(id: string, forceRefresh = false, version = 0): Promise<T | null> {
    try {
      await this.initialize();
      const key = resultKey(id, version);
      if (!forceRefresh) {
        const cached = await this.cache.readCachedFileAsJson<T>(key);
        if (cached !== null) return cached;
      }
      const url = await getAnalysisResultUrl(id);
      if (!url) {
        console.warn(`No result address for analysis ${id}`);
        return null;
      }
      return ((await this.#download(key, url)) as T | null) ?? null;
    } catch (error) {
      console.error(`Failed to get the result of analysis ${id}:`, error);
      return null;
    }
  }

  /** A valid pose document, downloaded again when the cached one is not. */
  async getPoseOverlay(id: string, version = 0): Promise<PoseOverlay | null> {
    try {
      await this.initialize();
      const key = poseKey(id, version);
      const cached = await this.cache.readCachedFileAsJson(key);
      if (isPoseOverlay(cached)) return cached;
      const url = await getPoseDataUrl(id);
      if (!url) throw new Error('no address');
      const fresh = await this.#download(key, url);
      if (isPoseOverlay(fresh)) return fresh;
      throw new Error('not a pose document');
    } catch (error) {
      console.warn('Pose overlay unavailable for', id, error);
      return null;
    }
  }

  /** Fetches the results of several analyses at once; failures are left out. */
  async preCacheResults(ids: readonly string[]): Promise<void> {
    await Promise.all(ids.map((id) => this.getAnalysisResult(id)));
  }

  async clearAnalysisCache(id: string): Promise<void> {
    try {
      await this.initialize();
      await this.cache.clearCache(resultKey(id));
    } catch (error) {
      console.error(`Failed to clear the cached result of ${id}:`, error);
    }
  }

  async getCacheStats(): Promise<FileCacheStats> {
    try {
      await this.initialize();
      return this.cache.getCacheStats();
    } catch (error) {
      console.error('Error getting result cache stats', error);
      return { totalSize: 0, totalFiles: 0 };
    }
  }
}

export const analysisResultCacheService = new AnalysisResultCacheService();
