// The file level of `advancedCache`: one small JSON file per entry in the folder "cache" of the
// application data directory, trimmed to its budget partition. Disk problems never reach callers:
// reads answer null and writes are skipped, each with a log line.

import { BaseDirectory, exists, mkdir, readDir, readTextFile, remove } from '$lib/native/fs';
import { writeTextAtomically } from '$lib/utils/atomic-write';
import { CACHE_CLEANUP_TARGET } from './budgets';
import { isExpired, statsOf, type CacheEntry, type CacheStats } from './cache-entry';

export const CACHE_DIR = 'cache';
export const ENTRY_SUFFIX = '.cache.json';

const location = { baseDir: BaseDirectory.AppData };

/** The file of a scoped key: every character but letters, digits, "-", "_" and "." becomes "_". */
export const entryFileName = (scopedKey: string): string =>
  `${scopedKey.replace(/[^A-Za-z0-9._-]/g, '_')}${ENTRY_SUFFIX}`;

const pathOf = (name: string): string => `${CACHE_DIR}/${name}`;

interface StoredFile {
  name: string;
  entry: CacheEntry | null;
}

export class DiskLevel {
  #prepared: Promise<boolean> | null = null;

  constructor(readonly budget: number) {}

  /** Creates the folder once per page; after a failure the next use tries again. */
  prepare(): Promise<boolean> {
    this.#prepared ??= mkdir(CACHE_DIR, { ...location, recursive: true }).then(
      () => true,
      (error: unknown) => {
        console.error('Failed to initialize file system cache:', error);
        this.#prepared = null;
        return false;
      },
    );
    return this.#prepared;
  }

  async write(key: string, scopedKey: string, entry: CacheEntry): Promise<void> {
    if (entry.size > this.budget) return;
    try {
      await writeTextAtomically(pathOf(entryFileName(scopedKey)), JSON.stringify(entry), location);
    } catch (error) {
      console.error(`Error writing to file cache "${key}":`, error);
      return;
    }
    await this.trim();
  }

  async read(key: string, scopedKey: string): Promise<CacheEntry | null> {
    const path = pathOf(entryFileName(scopedKey));
    let entry: CacheEntry;
    try {
      if (!(await exists(path, location))) return null;
      entry = JSON.parse(await readTextFile(path, location)) as CacheEntry;
    } catch {
      return null;
    }
    if (!isExpired(entry)) return entry;
    try {
      await remove(path, location);
    } catch (error) {
      console.error(`Failed to remove expired cache file: ${key}`, error);
    }
    return null;
  }

  /** Answers whether the entry's file existed. */
  async delete(scopedKey: string): Promise<boolean> {
    const path = pathOf(entryFileName(scopedKey));
    try {
      if (!(await exists(path, location))) return false;
      await remove(path, location);
      return true;
    } catch (error) {
      console.error('Failed to remove cache file:', error);
      return false;
    }
  }

  async #names(): Promise<string[]> {
    try {
      const entries = await readDir(CACHE_DIR, location);
      return entries.filter((e) => e.isFile && e.name.endsWith(ENTRY_SUFFIX)).map((e) => e.name);
    } catch {
      return [];
    }
  }

  async #files(): Promise<StoredFile[]> {
    const files: StoredFile[] = [];
    for (const name of await this.#names()) {
      try {
        files.push({ name, entry: JSON.parse(await readTextFile(pathOf(name), location)) as CacheEntry });
      } catch {
        files.push({ name, entry: null });
      }
    }
    return files;
  }

  async #removeFile(name: string): Promise<boolean> {
    try {
      await remove(pathOf(name), location);
      return true;
    } catch (error) {
      console.error(`Failed to remove cache file ${name}:`, error);
      return false;
    }
  }

  async clear(): Promise<void> {
    for (const name of await this.#names()) await this.#removeFile(name);
  }

  async clearTagged(tag: string): Promise<void> {
    for (const { name, entry } of await this.#files()) {
      if (entry?.tags?.includes(tag)) await this.#removeFile(name);
    }
  }

  /** Removes unreadable files, then the oldest entries while the folder is over its budget. */
  async trim(): Promise<void> {
    const readable: { name: string; entry: CacheEntry }[] = [];
    for (const { name, entry } of await this.#files()) {
      if (entry) readable.push({ name, entry });
      else await this.#removeFile(name);
    }
    let total = readable.reduce((sum, file) => sum + (Number(file.entry.size) || 0), 0);
    if (total <= this.budget) return;
    const target = this.budget * CACHE_CLEANUP_TARGET;
    readable.sort((a, b) => a.entry.timestamp - b.entry.timestamp);
    for (const { name, entry } of readable) {
      if (total <= target) break;
      if (await this.#removeFile(name)) total -= Number(entry.size) || 0;
    }
  }

  async stats(): Promise<CacheStats> {
    const entries = (await this.#files()).flatMap((file) => (file.entry ? [file.entry] : []));
    return statsOf(entries);
  }
}
