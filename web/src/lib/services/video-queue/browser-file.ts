// Writes a file object of the web view into the application data directory in pieces, so that a
// large video never crosses the bridge in one message.

import { BaseDirectory, create, remove } from '$lib/native/fs';
import { WRITE_PIECE_BYTES } from './types';

const asError = (error: unknown): Error =>
  error instanceof Error ? error : new Error('The local video could not be written', { cause: error });

export async function writeBrowserFileToAppData(file: Blob, relativePath: string): Promise<void> {
  const location = { baseDir: BaseDirectory.AppData };
  // The first failure wins: a failed close counts only when nothing failed before it.
  let failure: Error | null = null;
  try {
    const handle = await create(relativePath, location);
    try {
      for (let start = 0; start < file.size; start += WRITE_PIECE_BYTES) {
        const piece = new Uint8Array(await file.slice(start, start + WRITE_PIECE_BYTES).arrayBuffer());
        const written = await handle.write(piece);
        if (written < piece.length) {
          throw new Error(`Incomplete local video write: ${written}/${piece.length} bytes`);
        }
      }
    } catch (error) {
      failure = asError(error);
    }
    try {
      await handle.close();
    } catch (error) {
      failure ??= asError(error);
    }
  } catch (error) {
    failure ??= asError(error);
  }
  if (failure === null) return;
  await remove(relativePath, location).catch(() => {});
  throw failure;
}

/** The extension of a video name: its last path component's, lower case, else "mp4". */
export function videoExtension(name: string): string {
  const last = name.split(/[/\\]/).pop() ?? '';
  const dot = last.lastIndexOf('.');
  const extension = dot < 0 ? '' : last.slice(dot + 1).toLowerCase();
  return /^[a-z0-9]{1,5}$/.test(extension) ? extension : 'mp4';
}
