// A picture the user chooses from disk, shown in the page before it is cropped and uploaded.

import { open } from '$lib/native/dialog';
import { readFile } from '$lib/native/fs';

/** Asks for one picture file; answers its path, or null when the dialog was cancelled. */
export const choosePictureFile = (): Promise<string | null> =>
  open({ filters: [{ name: 'Image', extensions: ['png', 'jpeg', 'jpg'] }] });

/** The picture at `path` as an in-memory address the page can show; fails when it cannot be read. */
export async function pictureObjectUrl(path: string): Promise<string> {
  const bytes = await readFile(path);
  return URL.createObjectURL(new Blob([bytes], { type: 'image/jpeg' }));
}

export const isObjectUrl = (url: string): boolean => url.startsWith('blob:');
