// `angleImageCacheService`: the pictures of the widest stride of each step and foot, kept for a day
// in "angle-images" and shown from their local addresses.

import { CACHE_BUDGETS } from '$lib/services/cache';
import { FEET, getAngleImageUrl, type Foot } from '../addresses';
import { AnalysisFileCache } from './analysis-file-cache';

export const ANGLE_IMAGE_CACHE_DIR = 'angle-images';
export const ANGLE_IMAGE_TTL_MS = 86_400_000;

export type AngleImageCounts = Record<Foot, number>;
export type AngleImages = Record<Foot, (string | null)[]>;

export interface AngleImageCacheStats {
  memorySize: number;
  fileSystemSize: number;
  totalSize: number;
  lastUpdated: number;
}

export const angleImageKey = (id: string, foot: string, index: number): string =>
  `angle-${id}-${foot}-${index}`;

export class AngleImageCacheService extends AnalysisFileCache {
  constructor() {
    super(ANGLE_IMAGE_CACHE_DIR, CACHE_BUDGETS.disk.angleImages, 'angle image cache');
  }

  /** The local address of one picture; an expired copy is removed and fetched again. */
  async getAngleImage(id: string, foot: string, index: number): Promise<string | null> {
    try {
      await this.initialize();
      const key = angleImageKey(id, foot, index);
      const cached = await this.cache.getExistingCachedFile(key);
      if (cached) return cached;
      const url = await getAngleImageUrl(id, foot, index);
      if (!url) return null;
      return await this.cache.getCachedFile(key, url, { extension: 'png', ttl: ANGLE_IMAGE_TTL_MS });
    } catch (error) {
      console.warn(`Angle image ${foot} ${index} of ${id} unavailable:`, error);
      return null;
    }
  }

  /** The pictures 0 to count - 1 of one foot, fetched at once, in index order. */
  getAngleImagesForFoot(id: string, foot: string, count: number): Promise<(string | null)[]> {
    const indices = Array.from({ length: Math.max(0, Math.floor(count) || 0) }, (_, i) => i);
    return Promise.all(indices.map((index) => this.getAngleImage(id, foot, index)));
  }

  /** Every foot's pictures; the feet one after another, so one analysis never floods the backend. */
  async getAllAngleImages(id: string, counts: Partial<AngleImageCounts>): Promise<AngleImages> {
    const images = {} as AngleImages;
    for (const foot of FEET) images[foot] = await this.getAngleImagesForFoot(id, foot, counts[foot] ?? 0);
    return images;
  }

  async getCacheStats(): Promise<AngleImageCacheStats> {
    let size = 0;
    try {
      await this.initialize();
      size = this.cache.getCacheStats().totalSize;
    } catch (error) {
      console.error('Error getting angle image cache stats', error);
    }
    return { memorySize: 0, fileSystemSize: size, totalSize: size, lastUpdated: Date.now() };
  }

  /** Removes every picture of one analysis. */
  async clearAnalysisCache(id: string): Promise<void> {
    try {
      await this.initialize();
      // The "-" after the id keeps the pictures of an analysis whose id merely begins with it.
      await this.cache.clearCacheByPrefix(`angle-${id}-`);
    } catch (error) {
      console.error(`Failed to clear the angle images of ${id}:`, error);
    }
  }
}

export const angleImageCacheService = new AngleImageCacheService();
