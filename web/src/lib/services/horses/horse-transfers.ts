// Handing a horse over to another account: the owner starts or cancels a transfer, the recipient
// accepts it from their list or with the link's token. Afterwards the horse list is read again,
// since the horse has left one account and joined another.

import { apiRequest } from '$lib/api/request';
import { CacheKeys } from '$lib/services/cache';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import { dropCached } from './cached';
import { horsePath } from './paths';
import { HORSES, type IncomingTransfer, type PendingHorseTransfer } from './types';

async function afterTransferChange(horseId: string | null): Promise<void> {
  await dropCached(CacheKeys.HORSES, ...(horseId === null ? [] : [CacheKeys.HORSE_DETAIL(horseId)]));
  revalidateResources(HORSES);
}

/**
 * Offers the horse to the account of that e-mail address or user name; answers the pending
 * transfer. An unknown e-mail address fails with 404 though the backend has invited it.
 */
export async function initiateHorseTransfer(
  horseId: string,
  emailOrUsername: string,
): Promise<PendingHorseTransfer> {
  const transfer = await apiRequest<PendingHorseTransfer>(horsePath(horseId, 'transfer'), {
    method: 'POST',
    body: { emailOrUsername },
  });
  await afterTransferChange(horseId);
  return transfer;
}

export async function acceptHorseTransfer(horseId: string, keepPreviousOwnerAccess = false): Promise<void> {
  await apiRequest(horsePath(horseId, 'transfer', 'accept'), {
    method: 'POST',
    body: { keepPreviousOwnerAccess },
  });
  await afterTransferChange(horseId);
}

export async function acceptTransferByToken(
  token: string,
  keepPreviousOwnerAccess = false,
): Promise<unknown> {
  const answer = await apiRequest('/transfer/accept-by-token', {
    method: 'POST',
    body: { token, keepPreviousOwnerAccess },
  });
  await afterTransferChange(null);
  return answer;
}

export async function cancelHorseTransfer(horseId: string): Promise<void> {
  await apiRequest(horsePath(horseId, 'transfer'), { method: 'DELETE' });
  await afterTransferChange(horseId);
}

/** The horse's pending outgoing transfer, or null when there is none or it cannot be read. */
export async function getHorseTransfer(horseId: string): Promise<PendingHorseTransfer | null> {
  try {
    return await apiRequest<PendingHorseTransfer>(horsePath(horseId, 'transfer'));
  } catch {
    return null;
  }
}

/** The transfers offered to the signed-in user; an empty list when they cannot be read. */
export async function getIncomingTransfers(): Promise<IncomingTransfer[]> {
  try {
    const transfers = await apiRequest<unknown>('/transfer/incoming');
    return Array.isArray(transfers) ? (transfers as IncomingTransfer[]) : [];
  } catch {
    return [];
  }
}
