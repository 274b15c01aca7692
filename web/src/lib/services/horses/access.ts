// The access rules of horses shared with the signed-in user: the only place that decides what a
// user may see and change on a horse. Own horses are fully open; a shared horse carries its access
// per section, or on older shares a single permission word.

import type { Horse, HorseAccess, ShareSection, SharePermission } from './types';

const access = (levels: HorseAccess): Readonly<HorseAccess> => Object.freeze(levels);

/** The user's own horses. */
export const FULL_SHARE_ACCESS = access({
  info: 'edit',
  analyses: 'edit',
  diary: 'edit',
  finance: 'edit',
  files: 'edit',
});

/** The preset of a new share. */
export const DEFAULT_SHARE_ACCESS = access({
  info: 'view',
  analyses: 'view',
  diary: 'view',
  finance: 'none',
  files: 'none',
});

/** The access an older share grants by its permission word. */
export function accessFromPermission(permission: string | null | undefined): HorseAccess {
  return {
    info: 'view',
    analyses: permission === 'analyze' ? 'edit' : 'view',
    diary: 'view',
    finance: 'view',
    files: 'none',
  };
}

/** The permission word sent beside an access record, for backends that read only that. */
export const permissionFromAccess = (levels: HorseAccess): SharePermission =>
  levels.analyses === 'edit' ? 'analyze' : 'view';

export function getHorseAccess(horse: Horse | null | undefined): Readonly<HorseAccess> {
  if (!horse?.isShared) return FULL_SHARE_ACCESS;
  return horse.access ?? accessFromPermission(horse.permission);
}

export const canViewSection = (levels: HorseAccess, section: ShareSection): boolean =>
  levels[section] !== 'none';

export const hasEditAccess = (levels: HorseAccess, section: ShareSection): boolean =>
  levels[section] === 'edit';

/** Whether the user owns the horse; ids are compared without regard to letter case. */
export function isHorseOwner(horse: Horse | null | undefined, userId: string | null | undefined): boolean {
  if (!userId || !horse?.ownerId) return false;
  return horse.ownerId.toLowerCase() === userId.toLowerCase();
}
