// Download addresses of an analysis's files: the videos, the result and pose documents and the
// angle pictures. None of these getters fails: a failed call, or an answer without the address,
// gives null and the cause is logged.

import { backendUrl, isAuthenticationRequired, sendToBackend } from '$lib/api/backend';
import { apiRequest } from '$lib/api/request';
import { getToken } from '$lib/services/auth/state';
import { absoluteDownloadUrl, analysisPath, queryString } from './paths';

export type Foot = 'rightfront' | 'leftfront' | 'righthind' | 'lefthind';

/** The feet of the angle pictures, in the order in which they are fetched. */
export const FEET: readonly Foot[] = ['rightfront', 'leftfront', 'righthind', 'lefthind'];

interface AddressAnswer {
  downloadUrl?: unknown;
  imageUrl?: unknown;
  videoType?: unknown;
}

const textOrNull = (value: unknown): string | null =>
  typeof value === 'string' && value !== '' ? absoluteDownloadUrl(value) : null;

async function askAddress(path: string, what: string): Promise<AddressAnswer | null> {
  try {
    return (await apiRequest<AddressAnswer>(path)) ?? null;
  } catch (error) {
    console.error(`Failed to get the ${what} address:`, error);
    return null;
  }
}

/** The video of the analysis (with the body points drawn in when the backend has that one). */
export async function getAnalysisVideoUrl(id: string): Promise<string | null> {
  try {
    const response = await sendToBackend(analysisPath(id, '/video'), {
      signing: 'session',
      headers: { Accept: 'application/json' },
    });
    if (!response.ok) {
      console.warn(`Video address unavailable for ${id}: status ${response.status}`);
      return null;
    }
    return textOrNull(((await response.json()) as AddressAnswer | null)?.downloadUrl);
  } catch (error) {
    // Signed out: there is no address to give, and nothing went wrong.
    if (!isAuthenticationRequired(error)) console.error('Failed to get the video address:', error);
    return null;
  }
}

/** The video without drawn points; null when the backend answers another kind of video. */
export async function getCleanVideoUrl(id: string): Promise<string | null> {
  const answer = await askAddress(analysisPath(id, '/video?variant=clean'), 'clean video');
  return answer?.videoType === 'clean' ? textOrNull(answer.downloadUrl) : null;
}

export async function getAnalysisResultUrl(id: string): Promise<string | null> {
  return textOrNull((await askAddress(analysisPath(id, '/download/result'), 'result'))?.downloadUrl);
}

/** The pose document; the same address serves every result version. */
export async function getPoseDataUrl(id: string): Promise<string | null> {
  return textOrNull((await askAddress(analysisPath(id, '/pose'), 'pose data'))?.downloadUrl);
}

/**
 * One angle picture. Pictures drawn on request have no address of their own: the endpoint itself
 * then serves the picture, fetched with the bearer token, so it is answered while a token is held.
 */
export async function getAngleImageUrl(id: string, foot: string, index: number): Promise<string | null> {
  const path = analysisPath(id, `/angle-image${queryString({ foot, index })}`);
  const answer = await askAddress(path, 'angle image');
  if (!answer) return null;
  const address = textOrNull(answer.imageUrl);
  if (address) return address;
  return getToken() ? backendUrl(path) : null;
}
