// How a notification reads in the top bar's list: the unread badge, the age and where a click leads.

import type { ResolvedPathname } from '$app/types';
import { routes } from '$lib/routes';
import type { NotificationItem } from '$lib/services/notifications.svelte';

/** The text of the unread dot; empty when nothing is unread. */
export function unreadBadge(count: number): string {
  if (count <= 0) return '';
  return count > 9 ? '9+' : String(count);
}

export interface AgeText {
  key: string;
  count?: number;
}

const MINUTE_MS = 60_000;
const HOUR_MS = 60 * MINUTE_MS;
const DAY_MS = 24 * HOUR_MS;

/** The largest whole unit of the time since `timestamp`, as a dictionary key and its count. */
export function notificationAge(timestamp: Date, now: number): AgeText {
  const elapsed = now - timestamp.getTime();
  const days = Math.floor(elapsed / DAY_MS);
  if (days > 0) return { key: 'nav.notifications.timeAgo.daysAgo', count: days };
  const hours = Math.floor(elapsed / HOUR_MS);
  if (hours > 0) return { key: 'nav.notifications.timeAgo.hoursAgo', count: hours };
  const minutes = Math.floor(elapsed / MINUTE_MS);
  if (minutes > 0) return { key: 'nav.notifications.timeAgo.minutesAgo', count: minutes };
  return { key: 'nav.notifications.timeAgo.justNow' };
}

export type NotificationTarget = { route: ResolvedPathname } | { actionUrl: string } | null;

/**
 * A notification about an analysis opens it, except a failure, which opens the list where the
 * failed analysis can be retried; otherwise its own target, if any.
 */
export function notificationTarget(
  item: Pick<NotificationItem, 'type' | 'analysisId' | 'navigationUrl'>,
): NotificationTarget {
  if (item.analysisId) {
    return { route: item.type === 'error' ? routes.analyses() : routes.analysis(item.analysisId) };
  }
  return item.navigationUrl ? { actionUrl: item.navigationUrl } : null;
}
