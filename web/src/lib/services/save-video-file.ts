// Saves a video the user asked for. In the application the system's save dialog picks the place
// (and admits that path to the file-system scope, so the bytes can be written there); in a plain
// browser the browser's own download takes the file.

import { get } from 'svelte/store';
import { t } from '$lib/i18n';
import { bridgeMissingMessage, IpcError } from '$lib/native/core';
import { save } from '$lib/native/dialog';
import { writeFile } from '$lib/native/fs';
import { platform } from '$lib/native/os';

// The browser reads an object URL after the click returns, so it is revoked only later.
export const OBJECT_URL_LIFETIME_MS = 60_000;
export const DEFAULT_VIDEO_EXTENSION = 'mp4';

function extensionOf(fileName: string): string {
  const dot = fileName.lastIndexOf('.');
  return dot > 0 && dot < fileName.length - 1 ? fileName.slice(dot + 1) : DEFAULT_VIDEO_EXTENSION;
}

async function insideShell(): Promise<boolean> {
  try {
    await platform();
    return true;
  } catch (error) {
    if (error instanceof IpcError && error.message === bridgeMissingMessage) return false;
    throw error;
  }
}

function downloadInBrowser(blob: Blob, fileName: string, mime: string): void {
  const url = URL.createObjectURL(blob.type === mime ? blob : new Blob([blob], { type: mime }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), OBJECT_URL_LIFETIME_MS);
}

// True when the file was saved or handed to the browser; false when the user cancelled the dialog.
export async function saveVideoFile(
  blob: Blob,
  fileName: string,
  mime: string,
  title: string,
): Promise<boolean> {
  if (!(await insideShell())) {
    downloadInBrowser(blob, fileName, mime);
    return true;
  }
  const path = await save({
    title,
    defaultPath: fileName,
    filters: [{ name: get(t)('videoPlayer.videoFiles'), extensions: [extensionOf(fileName)] }],
  });
  if (path === null) return false;
  await writeFile(path, new Uint8Array(await blob.arrayBuffer()));
  return true;
}
