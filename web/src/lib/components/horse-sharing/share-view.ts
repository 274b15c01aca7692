// How a share reads in the sharing dialog: the person's name, what it opens, and the levels each
// section offers.

import type { TranslateFn } from '$lib/i18n';
import {
  accessFromPermission,
  SHARE_SECTIONS,
  type AccessLevel,
  type HorseAccess,
  type HorseShare,
  type ShareSection,
} from '$lib/services/horses';

export const SECTION_LABELS: Record<ShareSection, string> = {
  info: 'horses.sharing.partInfo',
  analyses: 'horses.sharing.partAnalyses',
  diary: 'horses.sharing.partDiary',
  finance: 'horses.sharing.partFinance',
  files: 'horses.sharing.partFiles',
};

export const LEVEL_LABELS: Record<AccessLevel, string> = {
  none: 'horses.sharing.levelNone',
  view: 'horses.sharing.levelView',
  edit: 'horses.sharing.levelEdit',
};

/** The horse's information is always shared, so it offers no "none". */
export const levelsOf = (section: ShareSection): AccessLevel[] =>
  section === 'info' ? ['view', 'edit'] : ['none', 'view', 'edit'];

export const effectiveAccess = (share: HorseShare): HorseAccess =>
  share.access ? { ...share.access } : accessFromPermission(share.permission);

export function shareDisplayName(share: HorseShare): string {
  const name = [share.sharedWithFirstName, share.sharedWithLastName].filter(Boolean).join(' ').trim();
  return name || `@${share.sharedWithUsername ?? ''}`;
}

/** The sections other than the information that the share opens, joined by " · ". */
export function accessSummary(access: HorseAccess, t: TranslateFn): string {
  const edit = t(LEVEL_LABELS.edit).toLowerCase();
  const parts = SHARE_SECTIONS.filter((section) => section !== 'info' && access[section] !== 'none').map(
    (section) =>
      access[section] === 'edit' ? `${t(SECTION_LABELS[section])} (${edit})` : t(SECTION_LABELS[section]),
  );
  return parts.length > 0 ? parts.join(' · ') : t('horses.sharing.infoOnly');
}

/** Whether the text names the signed-in user, by e-mail address or user name, ignoring case. */
export function isOwnIdentity(identity: string, user: { email?: string; username?: string } | null): boolean {
  const text = identity.trim().toLowerCase();
  return !!text && !!user && [user.email, user.username].some((own) => own?.trim().toLowerCase() === text);
}
