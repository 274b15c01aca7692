// Downloads for the file caches. Pre-signed storage links carry their own permission and go without
// credentials; addresses of the backend itself go through its door, signed when a token is held.

import { isBackendUrl, sendToBackend } from '$lib/api/backend';
import { fetch } from '$lib/native/http';

/** Hosts of the cloud blob storage service end in this; their links are pre-signed. */
export const BLOB_STORAGE_HOST_SUFFIX = '.blob.core.windows.net';

export const isPresignedUrl = (url: string): boolean =>
  url.includes('sig=') || url.includes(BLOB_STORAGE_HOST_SUFFIX);

export const withoutQuery = (url: string): string => url.split('?')[0] ?? url;

export async function downloadFile(url: string): Promise<Response> {
  if (!isPresignedUrl(url) && isBackendUrl(url)) return sendToBackend(url, { signing: 'session-if-any' });
  return fetch(url, { method: 'GET' });
}
