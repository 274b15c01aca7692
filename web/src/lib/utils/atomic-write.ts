// The file-system plug-in writes in place, so a process killed during a write leaves half a file.
// Files that are read back later are written under a temporary name in the same folder and then
// renamed over the old one: a reader sees the old file or the new one, never a part.

import { remove, rename, writeFile, writeTextFile, type BaseOptions } from '$lib/native/fs';

/** The ending of temporary files; folders that list their own files skip names ending in it. */
export const TEMPORARY_SUFFIX = '.tmp';

const temporaryName = (path: string): string =>
  `${path}.${Date.now().toString(36)}${Math.random().toString(36).slice(2, 8)}${TEMPORARY_SUFFIX}`;

async function replaceWith(path: string, options: BaseOptions, write: (temporary: string) => Promise<void>) {
  const temporary = temporaryName(path);
  try {
    await write(temporary);
    await rename(temporary, path, { oldPathBaseDir: options.baseDir, newPathBaseDir: options.baseDir });
  } catch (error) {
    await remove(temporary, options).catch(() => {});
    throw error;
  }
}

export function writeTextAtomically(path: string, text: string, options: BaseOptions = {}): Promise<void> {
  return replaceWith(path, options, (temporary) => writeTextFile(temporary, text, options));
}

export function writeBytesAtomically(
  path: string,
  bytes: Uint8Array,
  options: BaseOptions = {},
): Promise<void> {
  return replaceWith(path, options, (temporary) => writeFile(temporary, bytes, options));
}
