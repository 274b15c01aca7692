// Hands URLs and local files to the system's default handlers. Only the URL schemes and folders
// that the capability allows are opened; anything else rejects.

import { invokePlugin } from './core';

/** Opens a web, mail or telephone link in its default application (the browser for web links). */
export async function openUrl(url: string): Promise<void> {
  await invokePlugin('opener', 'open_url', { url });
}

/** Opens a local file with its default application. */
export async function openPath(path: string): Promise<void> {
  await invokePlugin('opener', 'open_path', { path });
}

/** Opens the folder that holds each item. */
export async function revealItemInDir(path: string | string[]): Promise<void> {
  await invokePlugin('opener', 'reveal_item_in_dir', Array.isArray(path) ? { paths: path } : { path });
}
