// The memory level of `advancedCache`: entries in least-recently-used order within a byte budget.

import { isExpired, statsOf, type CacheEntry, type CacheStats } from './cache-entry';

export class MemoryLevel {
  #entries = new Map<string, CacheEntry>();
  #size = 0;

  constructor(readonly budget: number) {}

  get size(): number {
    return this.#size;
  }

  set(key: string, entry: CacheEntry): void {
    this.delete(key);
    if (entry.size > this.budget) return;
    for (const [oldest, old] of this.#entries) {
      if (this.#size + entry.size <= this.budget) break;
      this.#entries.delete(oldest);
      this.#size -= old.size;
    }
    this.#entries.set(key, entry);
    this.#size += entry.size;
  }

  get(key: string): CacheEntry | null {
    const entry = this.#entries.get(key);
    if (!entry) return null;
    this.#entries.delete(key);
    if (isExpired(entry)) {
      this.#size -= entry.size;
      return null;
    }
    this.#entries.set(key, entry);
    return entry;
  }

  delete(key: string): void {
    const entry = this.#entries.get(key);
    if (!entry) return;
    this.#entries.delete(key);
    this.#size -= entry.size;
  }

  deleteTagged(tag: string): void {
    for (const [key, entry] of [...this.#entries]) if (entry.tags?.includes(tag)) this.delete(key);
  }

  clear(): void {
    this.#entries.clear();
    this.#size = 0;
  }

  stats(): CacheStats {
    return statsOf(this.#entries.values());
  }
}
