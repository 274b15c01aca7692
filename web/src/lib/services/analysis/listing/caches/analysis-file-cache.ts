// What the three analysis caches share: a `FileCache` folder prepared once and tried again after a
// failed start, and the housekeeping that the cache coordinator runs, which never fails towards
// its caller.

import { FileCache } from '$lib/services/cache';

export class AnalysisFileCache {
  // A file cache remembers a failed start, so a new one is made for the next attempt.
  cache: FileCache;
  #initialized = false;

  constructor(
    readonly directory: string,
    readonly budget: number,
    /** Names the cache in the log, as in "Error clearing video cache". */
    readonly label: string,
  ) {
    this.cache = new FileCache(directory, budget);
  }

  get initialized(): boolean {
    return this.#initialized;
  }

  /** Prepares the folder once; a failure is logged and tried again at the next call. */
  async initialize(): Promise<void> {
    if (this.#initialized) return;
    try {
      await this.cache.initialize();
      this.#initialized = true;
    } catch (error) {
      console.error(`Failed to initialize ${this.label}`, error);
      this.cache = new FileCache(this.directory, this.budget);
    }
  }

  /** Trims the folder to its budget. */
  async cleanup(): Promise<void> {
    try {
      await this.initialize();
      await this.cache.cleanupIfNeeded();
    } catch (error) {
      console.error(`Error cleaning up ${this.label}`, error);
    }
  }

  async clearAll(): Promise<void> {
    try {
      await this.cache.clearAll();
    } catch (error) {
      console.error(`Error clearing ${this.label}`, error);
    }
  }
}
