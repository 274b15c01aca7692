// The local copies of pictures in the application data folder, and the addresses under which the
// web view shows them.

import { convertFileSrc } from '$lib/native/core';
import { BaseDirectory, exists, mkdir, remove, stat } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import { writeBytesAtomically } from '$lib/utils/atomic-write';

const inAppData = { baseDir: BaseDirectory.AppData };

export const hasLocalPicture = (path: string): Promise<boolean> => exists(path, inAppData);

/** Replaces the local copy at once: a failed write leaves the previous picture whole. */
export async function writeLocalPicture(path: string, bytes: Uint8Array): Promise<void> {
  const folder = path.slice(0, path.lastIndexOf('/'));
  if (!(await exists(folder, inAppData))) await mkdir(folder, { ...inAppData, recursive: true });
  await writeBytesAtomically(path, bytes, inAppData);
}

/** Deletes the local copy when there is one; a failure is logged and ignored. */
export async function removeLocalPicture(path: string): Promise<void> {
  try {
    if (await exists(path, inAppData)) await remove(path, inAppData);
  } catch (error) {
    console.warn(`Failed to delete local picture ${path}:`, error);
  }
}

/**
 * The web view's address of a local copy. It carries the file's modification time, so that a
 * replaced picture is not shown from the web view's own cache under its old address.
 */
export async function localPictureUrl(path: string): Promise<string> {
  const absolute = await join(await appDataDir(), path);
  let version: number;
  try {
    version = (await stat(path, inAppData)).mtime?.getTime() ?? Date.now();
  } catch (error) {
    console.warn('Failed to get file stats for cache busting', error);
    version = Date.now();
  }
  return `${convertFileSrc(absolute)}?v=${version}`;
}
