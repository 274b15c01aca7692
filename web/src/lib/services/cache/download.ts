// Downloads for the file caches. Pre-signed storage links carry their own permission and go without
// credentials; the bearer token goes only to the backend's own origin, never to another host.

import { API_BASE_URL } from '$lib/config';
import { fetch } from '$lib/native/http';
import { getValidAuthToken } from '$lib/services/auth/refresh';

/** Hosts of the cloud blob storage service end in this; their links are pre-signed. */
export const BLOB_STORAGE_HOST_SUFFIX = '.blob.core.windows.net';

export const isPresignedUrl = (url: string): boolean =>
  url.includes('sig=') || url.includes(BLOB_STORAGE_HOST_SUFFIX);

export const withoutQuery = (url: string): string => url.split('?')[0] ?? url;

function isApiOrigin(url: string): boolean {
  try {
    return new URL(url).origin === new URL(API_BASE_URL).origin;
  } catch {
    return false;
  }
}

export async function downloadFile(url: string): Promise<Response> {
  const headers: Record<string, string> = {};
  if (!isPresignedUrl(url) && isApiOrigin(url)) {
    const token = await getValidAuthToken();
    if (token) headers.Authorization = `Bearer ${token}`;
  }
  return fetch(url, { method: 'GET', headers });
}
