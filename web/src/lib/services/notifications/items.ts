// The notification items of the top bar, made from the backend's notifications and from the
// interface's own local messages.

export type NotificationKind = 'success' | 'error' | 'warning' | 'info';

export interface NotificationItem {
  id: string;
  type: NotificationKind;
  title: string;
  message: string;
  timestamp: Date;
  isRead: boolean;
  analysisId?: string;
  horseId?: string;
  horseName?: string;
  navigationUrl?: string;
  isBackend: boolean;
}

/** A notification as the list answer and the hub send it. */
export interface BackendNotification {
  notificationId: string;
  type: string;
  title: string;
  message?: string | null;
  createdAt: string;
  isRead: boolean;
  analysisId?: string | null;
  horseId?: string | null;
  horseName?: string | null;
  actionUrl?: string | null;
}

/** The most items the list holds. */
export const MAX_ITEMS = 100;

const BACKEND_PREFIX = 'backend_';

const KIND_BY_TYPE: Readonly<Record<string, NotificationKind>> = {
  analysis_completed: 'success',
  analyses_moved: 'success',
  horse_of_the_week: 'success',
  analysis_failed: 'error',
  share_revoked: 'warning',
  diary_reminder: 'warning',
};

export const kindOf = (type: string): NotificationKind => KIND_BY_TYPE[type] ?? 'info';

/** The backend's id of a backend item. */
export const backendIdOf = (item: NotificationItem): string => item.id.slice(BACKEND_PREFIX.length);

/** Live payloads may spell their fields with a capital first letter; the list never does. */
export function normalisePayload(payload: unknown): BackendNotification {
  const source = payload !== null && typeof payload === 'object' ? payload : {};
  return Object.fromEntries(
    Object.entries(source).map(([key, value]) => [key.charAt(0).toLowerCase() + key.slice(1), value]),
  ) as unknown as BackendNotification;
}

const orUndefined = (value: string | null | undefined): string | undefined => value ?? undefined;

export function itemOf(notification: BackendNotification): NotificationItem {
  return {
    id: BACKEND_PREFIX + notification.notificationId,
    type: kindOf(notification.type),
    title: notification.title ?? '',
    message: notification.message ?? '',
    timestamp: new Date(notification.createdAt),
    isRead: notification.isRead === true,
    analysisId: orUndefined(notification.analysisId),
    horseId: orUndefined(notification.horseId),
    horseName: orUndefined(notification.horseName),
    navigationUrl: orUndefined(notification.actionUrl),
    isBackend: true,
  };
}

const BASE36 = '0123456789abcdefghijklmnopqrstuvwxyz';

function randomBase36(length: number): string {
  const bytes = crypto.getRandomValues(new Uint8Array(length));
  return Array.from(bytes, (byte) => BASE36[byte % BASE36.length]).join('');
}

export function localItem(kind: NotificationKind, title: string, message: string): NotificationItem {
  const now = Date.now();
  return {
    id: `local_${now}_${randomBase36(9)}`,
    type: kind,
    title,
    message,
    timestamp: new Date(now),
    isRead: false,
    isBackend: false,
  };
}

/**
 * The list after a load: the local items that no backend item replaces (one about the same
 * analysis does), then the backend items, newest first and cut to the limit. The sort is stable,
 * so items of the same moment keep that order.
 */
export function mergeLoaded(current: NotificationItem[], loaded: NotificationItem[]): NotificationItem[] {
  const analyses = new Set(loaded.flatMap((item) => (item.analysisId ? [item.analysisId] : [])));
  const local = current.filter(
    (item) => !item.isBackend && !(item.analysisId && analyses.has(item.analysisId)),
  );
  return [...local, ...loaded]
    .sort((a, b) => b.timestamp.getTime() - a.timestamp.getTime())
    .slice(0, MAX_ITEMS);
}

/** The list after a new live item: it goes first and replaces the local items of its analysis. */
export function withArrived(current: NotificationItem[], item: NotificationItem): NotificationItem[] {
  const rest = item.analysisId
    ? current.filter((other) => other.isBackend || other.analysisId !== item.analysisId)
    : current;
  return [item, ...rest].slice(0, MAX_ITEMS);
}
