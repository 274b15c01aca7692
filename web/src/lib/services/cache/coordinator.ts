// `appCacheCoordinator`: releases memory when the window is hidden or under pressure, reconciles
// every cache with its budget once, 15 s after start, clears all caches on request and reports
// their sizes. Loaded on demand by the root layout and the settings page.

import { advancedCache } from './advanced-cache';
import { CACHE_BUDGETS } from './budgets';
import {
  cacheClearSteps,
  cachePartition,
  DISK_PARTITIONS,
  registeredInMemoryVideos,
  type DiskPartition,
} from './partitions';

export const STORAGE_RECONCILIATION_DELAY_MS = 15_000;
export const MEMORY_PRESSURE_EVENT = 'pelmora:memory-pressure';

export interface CacheUsage {
  memory: {
    general: number;
    generalBudget: number;
    video: number;
    videoBlobs: number;
    maxVideoBlobs: number;
    total: number;
  };
  disk: Record<DiskPartition | 'general' | 'total' | 'budget', number>;
}

// Reconciling or clearing one cache must not stop the others; each failure is only logged.
async function runTogether(label: string, operations: (() => unknown)[]): Promise<void> {
  const results = await Promise.allSettled(operations.map((operation) => Promise.resolve().then(operation)));
  for (const result of results) {
    if (result.status === 'rejected') console.warn(`[Cache] ${label} failed:`, result.reason);
  }
}

async function diskSize(partition: DiskPartition): Promise<number> {
  try {
    return (await cachePartition(partition)?.diskSize()) ?? 0;
  } catch (error) {
    console.warn(`[Cache] Size of ${partition} unavailable:`, error);
    return 0;
  }
}

export class AppCacheCoordinator {
  #stop: (() => void) | null = null;

  /** Starts listening and schedules the reconciliation; answers the stop function. */
  start(): () => void {
    if (this.#stop || typeof window === 'undefined') return () => {};
    const onVisibility = () => {
      if (document.visibilityState === 'hidden') this.releaseMemory('background');
    };
    const onPageHide = () => this.releaseMemory('pagehide');
    const onPressure = () => this.releaseMemory('memory-pressure');
    document.addEventListener('visibilitychange', onVisibility);
    window.addEventListener('pagehide', onPageHide);
    window.addEventListener(MEMORY_PRESSURE_EVENT, onPressure);
    const timer = setTimeout(() => {
      void this.cleanupStorage();
    }, STORAGE_RECONCILIATION_DELAY_MS);

    const stop = () => {
      if (this.#stop !== stop) return;
      clearTimeout(timer);
      document.removeEventListener('visibilitychange', onVisibility);
      window.removeEventListener('pagehide', onPageHide);
      window.removeEventListener(MEMORY_PRESSURE_EVENT, onPressure);
      this.releaseMemory('shutdown');
      this.#stop = null;
    };
    this.#stop = stop;
    return stop;
  }

  releaseMemory(reason = 'manual'): void {
    advancedCache.clearMemory();
    registeredInMemoryVideos()?.clearMemory();
    console.debug(`[Cache] Released transient memory (${reason})`);
  }

  async cleanupStorage(): Promise<CacheUsage> {
    await runTogether('Storage reconciliation', [
      () => advancedCache.cleanup(),
      ...DISK_PARTITIONS.map((partition) => () => cachePartition(partition)?.cleanup()),
    ]);
    const stats = await this.getStats();
    console.debug('[Cache] Storage reconciliation', stats);
    return stats;
  }

  async clearAll(): Promise<void> {
    this.releaseMemory('clear-all');
    await runTogether('Clearing a cache', cacheClearSteps());
    await runTogether('Clearing a cache', [
      () => advancedCache.clear(),
      ...DISK_PARTITIONS.map((partition) => () => cachePartition(partition)?.clearAll()),
    ]);
  }

  async getStats(): Promise<CacheUsage> {
    const [advanced, ...sizes] = await Promise.all([
      advancedCache.getStats(),
      ...DISK_PARTITIONS.map((partition) => diskSize(partition)),
    ]);
    const videos = registeredInMemoryVideos()?.getMemoryStats() ?? { bytes: 0, count: 0 };
    const general = advanced.fileSystem.totalSize;
    const disk = Object.fromEntries(
      DISK_PARTITIONS.map((partition, i) => [partition, sizes[i] ?? 0]),
    ) as Record<DiskPartition, number>;
    return {
      memory: {
        general: advanced.memory.totalSize,
        generalBudget: CACHE_BUDGETS.memory.general,
        video: videos.bytes,
        videoBlobs: videos.count,
        maxVideoBlobs: CACHE_BUDGETS.memory.videoBlobs,
        total: advanced.memory.totalSize + videos.bytes,
      },
      disk: {
        general,
        ...disk,
        total: general + sizes.reduce((a, b) => a + b, 0),
        budget: CACHE_BUDGETS.disk.total,
      },
    };
  }
}

export const appCacheCoordinator = new AppCacheCoordinator();
