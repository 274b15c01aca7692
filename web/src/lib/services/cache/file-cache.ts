// `FileCache`: downloaded files in a folder of the application data directory, with a JSON index
// (`_cache_index.json`), lifetimes, and trimming to a budget partition. The video, result and
// picture caches of the feature pages are instances of it.

import { convertFileSrc } from '$lib/native/core';
import { BaseDirectory, exists, mkdir, readDir, readFile, readTextFile, remove } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { writeBytesAtomically, writeTextAtomically } from '$lib/utils/atomic-write';
import { CACHE_BUDGETS, CACHE_CLEANUP_TARGET, MIB } from './budgets';
import { downloadFile, withoutQuery } from './download';

export interface FileCacheEntry {
  localPath: string;
  assetUrl: string;
  sasUrl: string;
  cachedAt: number;
  expiresAt: number;
  fileType: string;
  size: number;
}

export interface FileCacheOptions {
  ttl?: number;
  forceRefresh?: boolean;
  extension?: string;
}

export interface FileCacheStats {
  totalSize: number;
  totalFiles: number;
  oldestFile?: number;
  newestFile?: number;
}

export const INDEX_FILE = '_cache_index.json';
export const DEFAULT_FILE_TTL_MS = 86_400_000;
const KNOWN_EXTENSIONS = ['mp4', 'avi', 'mov', 'mkv', 'jpg', 'jpeg', 'png', 'gif', 'webp', 'json', 'txt'];

export function downloadExtension(url: string, given?: string): string {
  if (given) return given;
  const path = withoutQuery(url);
  const extension = path.slice(path.lastIndexOf('.') + 1).toLowerCase();
  return path.includes('.') && KNOWN_EXTENSIONS.includes(extension) ? extension : 'bin';
}

export const cachedFileName = (key: string, extension: string): string =>
  `${key.replace(/[^A-Za-z0-9_-]/g, '_')}.${extension}`;

export class FileCache {
  readonly index = new Map<string, FileCacheEntry>();
  #initializing: Promise<void> | null = null;
  #dirPath = '';

  constructor(
    readonly directory: string,
    readonly budget: number = CACHE_BUDGETS.disk.general,
  ) {}

  /** Prepares the folder and loads the index; a failed folder fails every later call of this cache. */
  initialize(): Promise<void> {
    this.#initializing ??= this.#initialize();
    return this.#initializing;
  }

  async #initialize(): Promise<void> {
    try {
      this.#dirPath = await join(await appDataDir(), this.directory);
      if (!(await exists(this.directory, { baseDir: BaseDirectory.AppData }))) {
        await mkdir(this.directory, { baseDir: BaseDirectory.AppData, recursive: true });
        console.debug(`✅ Created ${this.directory} cache directory`);
      }
    } catch (error) {
      console.error(`Failed to initialize ${this.directory} file cache:`, error);
      throw error;
    }
    try {
      const indexPath = await join(this.#dirPath, INDEX_FILE);
      if (!(await exists(indexPath))) return;
      const stored = JSON.parse(await readTextFile(indexPath)) as Record<string, FileCacheEntry>;
      for (const [key, entry] of Object.entries(stored)) this.index.set(key, entry);
      console.debug(`Loaded ${this.index.size} entries from cache index`);
    } catch (error) {
      console.error('Failed to load cache index:', error);
    }
  }

  async #saveIndex(): Promise<void> {
    try {
      const path = await join(this.#dirPath, INDEX_FILE);
      await writeTextAtomically(path, JSON.stringify(Object.fromEntries(this.index), null, 2));
    } catch (error) {
      console.error('Failed to save cache index:', error);
    }
  }

  async #removeIfPresent(path: string): Promise<void> {
    if (await exists(path)) await remove(path);
  }

  async getCachedFile(key: string, sasUrl: string, options: FileCacheOptions = {}): Promise<string | null> {
    await this.initialize();
    const ttl = options.ttl ?? DEFAULT_FILE_TTL_MS;
    const entry = this.index.get(key);
    if (entry && !options.forceRefresh) {
      const present = await exists(entry.localPath);
      if (entry.expiresAt > Date.now() && present) {
        console.debug(`Cache hit: ${key}`);
        return entry.assetUrl;
      }
      this.index.delete(key);
      await this.#saveIndex();
      if (present) {
        console.debug(`Cache expired: ${key}`);
        await this.#removeIfPresent(entry.localPath).catch(() => {});
      }
    }
    try {
      return await this.#download(key, sasUrl, ttl, options.extension);
    } catch (error) {
      console.error(`Failed to cache file for ${key}:`, error);
      return null;
    }
  }

  async #download(key: string, url: string, ttl: number, extension?: string): Promise<string | null> {
    const response = await downloadFile(url);
    if (!response.ok) {
      console.error(`Failed to download file: ${response.status} ${withoutQuery(url)}`);
      console.error('Download error details: ', await response.text().catch(() => ''));
      return null;
    }
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length > this.budget) {
      console.warn(`Skipping cache write for ${key}: file exceeds its cache partition`);
      return null;
    }
    const fileType = downloadExtension(url, extension);
    const fileName = cachedFileName(key, fileType);
    const localPath = await join(this.#dirPath, fileName);
    try {
      await writeBytesAtomically(localPath, bytes);
    } catch (error) {
      console.error('Failed to write cached file:', error);
      return null;
    }
    const cachedAt = Date.now();
    const entry: FileCacheEntry = {
      localPath,
      assetUrl: convertFileSrc(localPath),
      sasUrl: withoutQuery(url),
      cachedAt,
      expiresAt: cachedAt + ttl,
      fileType,
      size: bytes.length,
    };
    this.index.set(key, entry);
    await this.#saveIndex();
    await this.cleanupIfNeeded();
    console.debug(`Cached ${fileName} (${(bytes.length / MIB).toFixed(2)} MB)`);
    return entry.assetUrl;
  }

  async getExistingCachedFile(key: string): Promise<string | null> {
    await this.initialize();
    const entry = this.index.get(key);
    if (!entry) return null;
    if (entry.expiresAt <= Date.now()) {
      await this.clearCache(key);
      return null;
    }
    if (await exists(entry.localPath)) return entry.assetUrl;
    this.index.delete(key);
    await this.#saveIndex();
    return null;
  }

  async preCacheFiles(
    files: { cacheKey: string; sasUrl: string; options?: FileCacheOptions }[],
  ): Promise<Map<string, string>> {
    const answers = await Promise.all(
      files.map(
        async (file) =>
          [file.cacheKey, await this.getCachedFile(file.cacheKey, file.sasUrl, file.options)] as const,
      ),
    );
    return new Map(answers.filter((answer): answer is readonly [string, string] => answer[1] !== null));
  }

  async readCachedFileAsText(key: string): Promise<string | null> {
    await this.initialize();
    const entry = this.index.get(key);
    if (!entry) return null;
    if (!(await exists(entry.localPath))) {
      this.index.delete(key);
      await this.#saveIndex();
      return null;
    }
    try {
      return new TextDecoder().decode(await readFile(entry.localPath));
    } catch (error) {
      console.error('Failed to read cached file as text:', error);
      return null;
    }
  }

  async readCachedFileAsJson<T = unknown>(key: string): Promise<T | null> {
    const text = await this.readCachedFileAsText(key);
    if (text === null) return null;
    try {
      return JSON.parse(text) as T;
    } catch (error) {
      console.error('Failed to parse cached file as JSON:', error);
      return null;
    }
  }

  getCacheEntry(key: string): FileCacheEntry | undefined {
    return this.index.get(key);
  }

  isCached(key: string): boolean {
    return this.index.has(key);
  }

  async #clearMatching(matches: (key: string) => boolean): Promise<void> {
    for (const [key, entry] of [...this.index]) {
      if (!matches(key)) continue;
      try {
        await this.#removeIfPresent(entry.localPath);
      } catch (error) {
        console.error(`Failed to remove cached file for ${key}:`, error);
      }
      this.index.delete(key);
    }
    await this.#saveIndex();
  }

  clearCache(key: string): Promise<void> {
    return this.#clearMatching((candidate) => candidate === key);
  }

  clearCacheByPrefix(prefix: string): Promise<void> {
    return this.#clearMatching((candidate) => candidate.startsWith(prefix));
  }

  async clearAll(): Promise<void> {
    await this.initialize();
    for (const entry of await readDir(this.#dirPath).catch(() => [])) {
      if (!entry.isFile) continue;
      try {
        await remove(await join(this.#dirPath, entry.name));
      } catch (error) {
        console.error(`Failed to remove cached file ${entry.name}:`, error);
      }
    }
    this.index.clear();
    await this.#saveIndex();
    console.debug(`Cache cleared: ${this.directory}`);
  }

  getCacheStats(): FileCacheStats {
    const stats: FileCacheStats = { totalSize: 0, totalFiles: 0 };
    for (const entry of this.index.values()) {
      stats.totalFiles += 1;
      stats.totalSize += entry.size;
      stats.oldestFile = Math.min(stats.oldestFile ?? entry.cachedAt, entry.cachedAt);
      stats.newestFile = Math.max(stats.newestFile ?? entry.cachedAt, entry.cachedAt);
    }
    return stats;
  }

  /** Removes the oldest files while the cache is over its budget, down to its cleanup target. */
  async cleanupIfNeeded(): Promise<void> {
    let total = this.getCacheStats().totalSize;
    if (total <= this.budget) return;
    console.debug(`Cache exceeds limit (${(total / MIB).toFixed(2)} MB), removing old files`);
    const target = this.budget * CACHE_CLEANUP_TARGET;
    const oldestFirst = [...this.index].sort((a, b) => a[1].cachedAt - b[1].cachedAt);
    for (const [key, entry] of oldestFirst) {
      if (total <= target) break;
      try {
        await this.#removeIfPresent(entry.localPath);
        total -= entry.size;
        this.index.delete(key);
      } catch (error) {
        console.error(`Failed to remove cached file for ${key}:`, error);
      }
    }
    await this.#saveIndex();
  }
}
