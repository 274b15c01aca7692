// Housekeeping of the two local picture folders: a size budget kept by deleting the oldest files,
// emptying both at sign-out, and their statistics for the settings page. None of it ever fails
// towards the caller; problems are logged.

import { BaseDirectory, exists, readDir, remove, stat } from '$lib/native/fs';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { CACHE_BUDGETS, CACHE_CLEANUP_TARGET, registerCachePartition } from '$lib/services/cache';
import { PICTURE_FOLDERS } from './subjects';

const IMAGE_CACHE_BUDGET = CACHE_BUDGETS.disk.images;

const inAppData = { baseDir: BaseDirectory.AppData };

interface PictureFile {
  path: string;
  size: number;
  /** Modification time in milliseconds (the creation time when there is none, else 0). */
  time: number;
}

async function listFolder(folder: string): Promise<PictureFile[]> {
  if (!(await exists(folder, inAppData))) return [];
  const files: PictureFile[] = [];
  for (const entry of await readDir(folder, inAppData)) {
    if (!entry.isFile) continue;
    const path = `${folder}/${entry.name}`;
    try {
      const info = await stat(path, inAppData);
      files.push({ path, size: info.size, time: (info.mtime ?? info.birthtime)?.getTime() ?? 0 });
    } catch (error) {
      console.warn(`Failed to read the details of ${path}:`, error);
    }
  }
  return files;
}

async function listPictures(): Promise<PictureFile[]> {
  return (await Promise.all(PICTURE_FOLDERS.map(listFolder))).flat();
}

const sizeOf = (files: readonly PictureFile[]): number => files.reduce((sum, file) => sum + file.size, 0);

async function trim(): Promise<void> {
  const files = await listPictures();
  let total = sizeOf(files);
  if (total <= IMAGE_CACHE_BUDGET) return;
  const target = IMAGE_CACHE_BUDGET * CACHE_CLEANUP_TARGET;
  for (const file of files.sort((a, b) => a.time - b.time)) {
    if (total <= target) break;
    try {
      await remove(file.path, inAppData);
      total -= file.size;
    } catch (error) {
      console.warn(`Failed to delete cached picture ${file.path}:`, error);
    }
  }
}

let running: Promise<void> | null = null;

/** Keeps both folders within their budget, deleting the oldest pictures first. */
export function cleanupImageCaches(): Promise<void> {
  running ??= trim()
    .catch((error: unknown) => console.warn('Failed to clean up the picture caches:', error))
    .finally(() => (running = null));
  return running;
}

/** Deletes every picture of both folders; a failing folder does not keep the other one full. */
export async function clearAllImageCaches(): Promise<void> {
  for (const folder of PICTURE_FOLDERS) {
    try {
      if (!(await exists(folder, inAppData))) continue;
      for (const entry of await readDir(folder, inAppData)) {
        if (entry.isFile) await remove(`${folder}/${entry.name}`, inAppData);
      }
    } catch (error) {
      console.warn(`Failed to clear ${folder}:`, error);
    }
  }
}

export async function getImageCacheStats(): Promise<{ totalFiles: number; totalSize: number }> {
  try {
    const files = await listPictures();
    return { totalFiles: files.length, totalSize: sizeOf(files) };
  } catch {
    return { totalFiles: 0, totalSize: 0 };
  }
}

registerAccountReset('image cache', clearAllImageCaches);
registerCachePartition('images', {
  cleanup: cleanupImageCaches,
  clearAll: clearAllImageCaches,
  diskSize: async () => (await getImageCacheStats()).totalSize,
});
