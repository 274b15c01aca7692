// `advancedCache`: backend answers kept in memory and in small JSON files, per user, with
// lifetimes, tags and size trimming. Keys are scoped by the signed-in user's id ("anonymous" when
// nobody is signed in), so one account never reads another's answers.

import { assertSameAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { getCurrentUserId } from '$lib/services/auth/state';
import { CACHE_BUDGETS } from './budgets';
import {
  DEFAULT_TTL_MS,
  estimateSize,
  isBinary,
  type CacheEntry,
  type CachePriority,
  type CacheStats,
} from './cache-entry';
import { DiskLevel } from './disk-level';
import { MemoryLevel } from './memory-level';

export interface CacheSetOptions {
  /** Lifetime in ms; 5 minutes when absent or 0. */
  ttl?: number;
  priority?: CachePriority;
  tags?: string[];
}

export interface WithCacheOptions extends CacheSetOptions {
  forceRefresh?: boolean;
}

export class AdvancedCacheManager {
  readonly memory = new MemoryLevel(CACHE_BUDGETS.memory.general);
  readonly disk = new DiskLevel(CACHE_BUDGETS.disk.general);

  #scoped(key: string): string {
    return `${getCurrentUserId() ?? 'anonymous'}:${key}`;
  }

  async get<T = unknown>(key: string): Promise<T | null> {
    const scoped = this.#scoped(key);
    const generation = getAccountGeneration();
    const prepared = await this.disk.prepare();
    assertSameAccountGeneration(generation);
    const inMemory = this.memory.get(scoped);
    if (inMemory) return inMemory.data as T;
    if (!prepared) return null;
    const stored = await this.disk.read(key, scoped);
    assertSameAccountGeneration(generation);
    if (!stored) return null;
    this.memory.set(scoped, stored);
    return stored.data as T;
  }

  async set(key: string, value: unknown, options: CacheSetOptions = {}): Promise<void> {
    const scoped = this.#scoped(key);
    const generation = getAccountGeneration();
    const prepared = await this.disk.prepare();
    assertSameAccountGeneration(generation);
    const entry: CacheEntry = {
      data: value,
      timestamp: Date.now(),
      ttl: options.ttl || DEFAULT_TTL_MS,
      size: estimateSize(value),
      metadata: { priority: options.priority ?? 'medium', version: '1.0' },
    };
    if (options.tags?.length) entry.tags = [...options.tags];
    this.memory.set(scoped, entry);
    if (prepared && !isBinary(value)) await this.disk.write(key, scoped, entry);
    assertSameAccountGeneration(generation);
  }

  async withCache<T>(key: string, loader: () => Promise<T>, options: WithCacheOptions = {}): Promise<T> {
    const generation = getAccountGeneration();
    if (!options.forceRefresh) {
      const cached = await this.get<T>(key);
      if (cached !== null && cached !== undefined) return cached;
    }
    const loaded = await loader();
    assertSameAccountGeneration(generation);
    await this.set(key, loaded, options);
    return loaded;
  }

  async delete(key: string): Promise<void> {
    const scoped = this.#scoped(key);
    this.memory.delete(scoped);
    if (await this.disk.prepare()) await this.disk.delete(scoped);
  }

  /** With a tag, every entry that carries it; without, everything. */
  async clear(tag?: string): Promise<void> {
    const prepared = await this.disk.prepare();
    if (tag === undefined) {
      this.memory.clear();
      if (prepared) await this.disk.clear();
      return;
    }
    this.memory.deleteTagged(tag);
    if (prepared) await this.disk.clearTagged(tag);
  }

  clearMemory(): void {
    this.memory.clear();
  }

  async getStats(): Promise<{ memory: CacheStats; fileSystem: CacheStats }> {
    const prepared = await this.disk.prepare();
    const fileSystem = prepared ? await this.disk.stats() : { totalEntries: 0, totalSize: 0 };
    return { memory: this.memory.stats(), fileSystem };
  }

  /** Trims the files to their budget partition. */
  async cleanup(): Promise<void> {
    if (await this.disk.prepare()) await this.disk.trim();
  }
}

export const advancedCache = new AdvancedCacheManager();

registerAccountReset('advanced cache', () => advancedCache.clear());
