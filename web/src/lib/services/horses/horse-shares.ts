// The owner's shares of a horse with other users. Every share request carries the access per
// section and, for older backends, the single permission word that matches it.

import { apiRequest } from '$lib/api/request';
import { CacheKeys } from '$lib/services/cache';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import { permissionFromAccess } from './access';
import { dropCached, readThroughCache } from './cached';
import { horsePath } from './paths';
import { HORSES, type HorseAccess, type HorseShare } from './types';

const accessBody = (access: HorseAccess) => ({ access, permission: permissionFromAccess(access) });

export function getHorseShares(horseId: string, useCache = true): Promise<HorseShare[]> {
  return readThroughCache(CacheKeys.HORSE_SHARES(horseId), useCache, () =>
    apiRequest<HorseShare[]>(horsePath(horseId, 'shares')),
  );
}

/** Shares the horse with the user of that e-mail address or user name; answers the horse's shares. */
export async function shareHorse(
  horseId: string,
  emailOrUsername: string,
  access: HorseAccess,
): Promise<HorseShare[]> {
  const shares = await apiRequest<HorseShare[]>(horsePath(horseId, 'shares'), {
    method: 'POST',
    body: { emailOrUsername, ...accessBody(access) },
  });
  await dropCached(CacheKeys.HORSE_SHARES(horseId));
  return shares;
}

// A changed or ended share changes what the other user sees in their horse list.
async function afterShareChange(horseId: string): Promise<void> {
  await dropCached(CacheKeys.HORSE_SHARES(horseId), CacheKeys.HORSES);
  revalidateResources(HORSES);
}

/** Changes a share's access; answers the horse's shares. */
export async function updateHorseShare(
  horseId: string,
  shareId: string,
  access: HorseAccess,
): Promise<HorseShare[]> {
  const shares = await apiRequest<HorseShare[]>(horsePath(horseId, 'shares', shareId), {
    method: 'PATCH',
    body: accessBody(access),
  });
  await afterShareChange(horseId);
  return shares;
}

export async function removeHorseShare(horseId: string, shareId: string): Promise<void> {
  await apiRequest(horsePath(horseId, 'shares', shareId), { method: 'DELETE' });
  await afterShareChange(horseId);
}
