// The records as clients receive them: internal members left out, and what depends on who asks
// (sharing, access, whether an analysis may be deleted) filled in for that user.
import type { AnalysisView, HorseView } from './access.js';
import type { Analysis, DiaryEntry, Horse, HorseShare, HorseTransfer, Notification, Store, User } from './store.js';

export const DIARY_FIELDS = Array.from({ length: 10 }, (_, i) => `field${i + 1}`);

export const fullName = (user: User): string => `${user.firstName} ${user.lastName}`.trim();

// Whole years between a date of birth and now.
export function ageOf(dateOfBirth: string | null, now = new Date()): number | null {
  const m = /^(\d{4})-(\d{2})-(\d{2})/.exec(dateOfBirth ?? '');
  if (!m) return null;
  const [y, mo, d] = [Number(m[1]), Number(m[2]), Number(m[3])];
  let age = now.getUTCFullYear() - y;
  if (now.getUTCMonth() + 1 < mo || (now.getUTCMonth() + 1 === mo && now.getUTCDate() < d)) age -= 1;
  return age >= 0 ? age : null;
}

export const horsePicturePath = (horse: Horse): string => `horses/${horse.horseId}/picture.jpg`;
export const userPicturePath = (user: User): string => `users/${user.userId}/picture.jpg`;

export function publicHorse(store: Store, view: HorseView): Record<string, unknown> {
  const { picture, ...horse } = view.horse;
  // This week's choice when the horse has one, else its latest.
  const today = new Date().toISOString().slice(0, 10);
  const weeks = [...store.horsesOfTheWeek.values()]
    .filter((w) => w.horseId === horse.horseId)
    .sort((a, b) => Number(b.weekStartDate <= today && today <= b.weekEndDate) - Number(a.weekStartDate <= today && today <= a.weekEndDate) || b.weekStartDate.localeCompare(a.weekStartDate));
  const out: Record<string, unknown> = {
    ...horse,
    age: ageOf(horse.dateOfBirth),
    isShared: !view.owner,
    ...(picture ? { imagePath: horsePicturePath(view.horse) } : {}),
    ...(weeks[0] ? { horseOfTheWeek: { weekStartDate: weeks[0].weekStartDate, weekEndDate: weeks[0].weekEndDate } } : {}),
  };
  if (view.share) {
    const owner = store.users.get(horse.ownerId);
    if (view.share.access) out.access = view.share.access;
    out.permission = view.share.permission;
    out.administratorName = owner ? fullName(owner) : null;
    out.ownerCurrency = owner?.preferredCurrency ?? null;
  }
  return out;
}

// The analysis record without what the service keeps for itself.
export function analysisRecord(analysis: Analysis): Record<string, unknown> {
  const { stored: _s, queuedAt: _q, finishedAt: _f, viewedAt: _v, ...record } = analysis;
  return record;
}

export function publicAnalysis(view: AnalysisView): Record<string, unknown> {
  return { ...analysisRecord(view.analysis), canDelete: view.canDelete };
}

export function publicShare(store: Store, share: HorseShare): Record<string, unknown> {
  const user = store.users.get(share.userId);
  return {
    shareId: share.shareId,
    horseId: share.horseId,
    sharedWithUserId: share.userId,
    sharedWithFirstName: user?.firstName ?? '',
    sharedWithLastName: user?.lastName ?? '',
    sharedWithUsername: user?.username ?? '',
    ...(share.access ? { access: share.access } : {}),
    permission: share.permission,
    createdAt: share.createdAt,
  };
}

export function publicTransfer(store: Store, transfer: HorseTransfer): Record<string, unknown> {
  const { token: _token, ...rest } = transfer;
  return {
    ...rest,
    horseName: store.horses.get(transfer.horseId)?.name ?? null,
    fromUsername: store.users.get(transfer.fromUserId)?.username ?? null,
  };
}

export function publicDiary(entry: DiaryEntry): Record<string, unknown> {
  const fields = Object.fromEntries(DIARY_FIELDS.map((k) => [k, entry.fields[k] ?? null]));
  return {
    diaryId: entry.diaryId,
    horseId: entry.horseId,
    category: entry.category,
    ...fields,
    createdAt: entry.createdAt,
    updatedAt: entry.updatedAt,
    createdByUserId: entry.createdByUserId,
  };
}

export function publicNotification(n: Notification): Omit<Notification, 'ownerId'> {
  const { ownerId: _ownerId, ...rest } = n;
  return rest;
}

export function profile(user: User): Record<string, unknown> {
  return {
    userId: user.userId,
    username: user.username,
    firstName: user.firstName,
    lastName: user.lastName,
    fullname: fullName(user),
    email: user.email,
    isEmailVerified: user.isEmailVerified,
    isActive: user.isActive,
    createdAt: user.createdAt,
    lastLoginAt: user.lastLoginAt,
    userRoles: user.roles.map((roleName) => ({ roleName })),
    preferredCurrency: user.preferredCurrency,
    preferredLanguage: user.preferredLanguage,
    timeZone: user.timeZone,
  };
}
