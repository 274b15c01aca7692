// Downloading a picture: the backend answers a signed storage address, the bytes are fetched once
// and kept as a local file. Horse pictures and profile pictures follow the same road and differ
// only in what "no picture" and a failed local write mean; `PictureRules` holds those differences.

import { getAccountGeneration } from '$lib/api/account-generation';
import { sendToBackend } from '$lib/api/backend';
import { isAccountChangedError } from '$lib/api/errors';
import { fetch } from '$lib/native/http';
import { sleep } from '$lib/services/auth/sleep';
import { inDownloadSlot } from './download-slots';
import { cleanupImageCaches } from './image-cache';
import { hasLocalPicture, localPictureUrl, writeLocalPicture } from './local-files';
import { isMarkedMissing, markMissing } from './missing-images';
import type { PictureSubject } from './subjects';

export interface PictureRules {
  /** The answer for a subject without a picture: a value, or a thrown error. */
  noPicture(): string;
  /** The failure text of an unexpected status. */
  statusFailure(status: number): string;
  /** Whether a failed local write is answered with the storage address instead of failing. */
  showFromStorageWhenUnsaved: boolean;
}

const inFlight = new Map<string, Promise<string>>();

const retryDelay = (retry: number): number => Math.min(1000 * 2 ** retry, 3000);

async function downloadFromStorage(
  subject: PictureSubject,
  localPath: string,
  rules: PictureRules,
  downloadUrl: string,
): Promise<string> {
  let bytes: Uint8Array;
  try {
    const response = await fetch(downloadUrl, { method: 'GET' });
    if (!response.ok) return downloadUrl;
    bytes = new Uint8Array(await response.arrayBuffer());
  } catch {
    // The web view can still show the picture straight from storage.
    return downloadUrl;
  }
  try {
    await writeLocalPicture(localPath, bytes);
  } catch (error) {
    if (!rules.showFromStorageWhenUnsaved) throw error;
    console.warn(`Failed to keep the picture of ${subject.key}:`, error);
    return downloadUrl;
  }
  void cleanupImageCaches();
  return localPictureUrl(localPath);
}

async function fetchOnce(subject: PictureSubject, localPath: string, rules: PictureRules): Promise<string> {
  const response = await sendToBackend(subject.apiPath, {
    signing: 'session',
    headers: { Accept: 'application/json' },
  });
  if (response.status === 404) {
    markMissing(subject.key);
    return rules.noPicture();
  }
  if (!response.ok) throw new Error(rules.statusFailure(response.status));
  const answer = (await response.json()) as { downloadUrl?: unknown } | null;
  const downloadUrl = answer?.downloadUrl;
  if (typeof downloadUrl !== 'string' || downloadUrl === '') {
    throw new Error('No download URL in API response');
  }
  return downloadFromStorage(subject, localPath, rules, downloadUrl);
}

// A missing picture and a missing sign-in do not change by asking again, nor does a change of
// account; anything else is tried again after a short wait.
function isFinal(error: unknown): boolean {
  if (isAccountChangedError(error)) return true;
  const message = error instanceof Error ? error.message : String(error);
  return message.includes('404') || message.includes('Authentication');
}

async function fetchWithRetries(
  subject: PictureSubject,
  localPath: string,
  rules: PictureRules,
  generation: number,
  retry: number,
  maxRetries: number,
): Promise<string> {
  for (;;) {
    try {
      return await inDownloadSlot(generation, () => fetchOnce(subject, localPath, rules));
    } catch (error) {
      if (isFinal(error) || retry >= maxRetries) throw error;
      await sleep(retryDelay(retry));
      retry += 1;
    }
  }
}

/**
 * The address of a subject's picture: its local copy, the storage address when no copy could be
 * kept, or what `rules.noPicture` gives. Requests for the same picture under the same account
 * while one runs share its result.
 */
export function downloadPicture(
  subject: PictureSubject,
  rules: PictureRules,
  retry: number,
  maxRetries: number,
): Promise<string> {
  const localPath = subject.localPath;
  if (localPath === null) return Promise.resolve().then(() => rules.noPicture());

  const generation = getAccountGeneration();
  const flightKey = `${generation}:${subject.key}`;
  const running = inFlight.get(flightKey);
  if (running) return running;

  const download = (async () => {
    if (retry === 0) {
      if (isMarkedMissing(subject.key)) return rules.noPicture();
      if (await hasLocalPicture(localPath)) return localPictureUrl(localPath);
    }
    return fetchWithRetries(subject, localPath, rules, generation, retry, maxRetries);
  })();
  inFlight.set(flightKey, download);
  const done = () => inFlight.delete(flightKey);
  void download.then(done, done);
  return download;
}
