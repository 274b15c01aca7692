// At most four picture downloads from the backend run at once; later ones wait in the order they
// came and take the slot that the first finishing download hands on.

import pLimit from 'p-limit';
import { assertAccountGeneration } from '$lib/api/account-generation';

export const DOWNLOAD_SLOTS = 4;

const slots = pLimit(DOWNLOAD_SLOTS);

/**
 * Runs one download in a slot. A download requested before a sign-in or sign-out that only gets
 * its slot afterwards fails with the account-changed error instead of starting.
 */
export function inDownloadSlot<T>(generation: number, download: () => Promise<T>): Promise<T> {
  return slots(() => {
    assertAccountGeneration(generation);
    return download();
  });
}
