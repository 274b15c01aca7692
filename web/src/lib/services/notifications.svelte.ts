// The user's notifications for the top bar: the backend's list, new ones live from the hub with a
// toast each, local messages of the interface, and the read and delete actions sent back.

import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { getAccountGeneration, isAccountGenerationCurrent } from '$lib/api/account-generation';
import { isApiClientError } from '$lib/api/errors';
import { apiRequest } from '$lib/api/request';
import { translate, translations } from '$lib/i18n/translation';
import { routes } from '$lib/routes';
import { navigateToActionUrl } from '$lib/services/action-url';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { advancedCache, CacheKeys, CacheTags } from '$lib/services/cache';
import { notificationHub } from '$lib/services/notifications/hub';
import {
  backendIdOf,
  itemOf,
  localItem,
  MAX_ITEMS,
  mergeLoaded,
  withArrived,
  type BackendNotification,
  type NotificationItem,
} from '$lib/services/notifications/items';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import { shouldNotifyOnce } from '$lib/utils/notify-once';

export type { NotificationItem, NotificationKind } from '$lib/services/notifications/items';

const LIST_PATH = '/notifications?limit=50&offset=0';
const TOAST_DURATION_MS = 8000;
const ANALYSIS_EVENTS = new Set(['analysis_completed', 'analysis_failed']);
const ANALYSIS_LIST_CHANGES = new Set(['analysis_completed', 'analyses_moved']);

const ignore = (): void => {};
const notificationPath = (item: NotificationItem): string =>
  `/notifications/${encodeURIComponent(backendIdOf(item))}`;
const textOf = (dictionaryKey: string): string => translate(get(translations), dictionaryKey);

// A finished or moved analysis changes the cached analysis lists and calendars.
function dropAnalysisLists(horseId: string | null | undefined): void {
  const drops = [advancedCache.delete(CacheKeys.ANALYSES), advancedCache.clear(CacheTags.CALENDAR)];
  if (horseId) drops.push(advancedCache.delete(CacheKeys.HORSE_ANALYSES(horseId)));
  for (const drop of drops) drop.catch(ignore);
  revalidateResources('analyses');
}

function showToast(notification: BackendNotification, kind: NotificationItem['type']): void {
  const title = notification.title ?? '';
  const message = notification.message ?? '';
  if (!title.trim() && !message.trim()) return;
  const target =
    notification.actionUrl ||
    (notification.analysisId ? `/app/analyses/${encodeURIComponent(notification.analysisId)}` : null);
  toast[kind](title, {
    description: message,
    duration: TOAST_DURATION_MS,
    action: target
      ? { label: textOf('nav.notifications.view'), onClick: () => void navigateToActionUrl(target) }
      : undefined,
  });
}

class NotificationStore {
  #items = $state.raw<NotificationItem[]>([]);
  #unread = $derived(this.#items.filter((item) => !item.isRead).length);
  #accountEpoch = 0;
  #fetchedOnce = false;
  #running: Promise<void> | null = null;
  #stopListening: (() => void) | null = null;
  #onVisible: (() => void) | null = null;

  get notifications(): NotificationItem[] {
    return this.#items;
  }

  get unreadCount(): number {
    return this.#unread;
  }

  /** Loads the backend list; one load runs at a time and a failure keeps the list. */
  fetchNotifications(): Promise<void> {
    if (this.#running) return this.#running;
    const run = this.#load().finally(() => {
      if (this.#running === run) this.#running = null;
    });
    this.#running = run;
    return run;
  }

  async #load(): Promise<void> {
    const epoch = this.#accountEpoch;
    const generation = getAccountGeneration();
    try {
      const answer = await apiRequest<{ notifications?: BackendNotification[] }>(LIST_PATH);
      if (epoch !== this.#accountEpoch || !isAccountGenerationCurrent(generation)) return;
      this.#items = mergeLoaded(this.#items, (answer?.notifications ?? []).map(itemOf));
      this.#fetchedOnce = true;
    } catch (error) {
      console.error('Failed to fetch notifications', error);
    }
  }

  addSuccess(title: string, message: string): void {
    this.#items = [localItem('success', title, message), ...this.#items].slice(0, MAX_ITEMS);
  }

  markAsRead(id: string): void {
    void this.#markRead(id);
  }

  async #markRead(id: string): Promise<void> {
    const item = this.#items.find((candidate) => candidate.id === id);
    if (!item) return;
    this.#items = this.#items.map((candidate) =>
      candidate === item ? { ...item, isRead: true } : candidate,
    );
    if (!item.isBackend) return;
    try {
      await apiRequest(`${notificationPath(item)}/read`, { method: 'POST' });
    } catch (error) {
      console.error('Failed to mark notification as read on server', error);
    }
  }

  /** Marks every unread item of an analysis read, loading the list first if this account never did. */
  async markAnalysisNotificationsRead(analysisId: string): Promise<void> {
    if (!analysisId) return;
    if (!this.#fetchedOnce) await this.fetchNotifications();
    const unread = this.#items.filter((item) => !item.isRead && item.analysisId === analysisId);
    for (const item of unread) await this.#markRead(item.id);
  }

  markAllAsRead(): void {
    this.#items = this.#items.map((item) => (item.isRead ? item : { ...item, isRead: true }));
    apiRequest('/notifications/read-all', { method: 'POST' }).catch((error: unknown) =>
      console.error('Failed to mark all notifications as read on server', error),
    );
  }

  remove(id: string): void {
    void this.#remove(id);
  }

  async #remove(id: string): Promise<void> {
    const item = this.#items.find((candidate) => candidate.id === id);
    if (!item) return;
    this.#items = this.#items.filter((candidate) => candidate !== item);
    if (!item.isBackend) return;
    try {
      await apiRequest(notificationPath(item), { method: 'DELETE' });
    } catch (error) {
      console.error('Failed to delete notification on server', error);
    }
  }

  removeByHorseId(horseId: string): void {
    const items = this.#items.filter((item) => item.horseId === horseId);
    void (async () => {
      for (const item of items) await this.#remove(item.id);
    })();
  }

  /**
   * Removes every listed item, on the server one by one: only what the user saw is deleted, never a
   * notification that arrived meanwhile. At the first failure the items not deleted come back,
   * after those that arrived meanwhile.
   */
  async clear(): Promise<void> {
    const epoch = this.#accountEpoch;
    const cleared = this.#items;
    this.#items = [];
    let failedAt = -1;
    let failure: unknown;
    for (const [index, item] of cleared.entries()) {
      if (!item.isBackend) continue;
      try {
        await apiRequest(notificationPath(item), { method: 'DELETE' });
      } catch (error) {
        // Not found: it is gone already, which is what was asked.
        if (isApiClientError(error) && error.status === 404) continue;
        failedAt = index;
        failure = error;
        break;
      }
    }
    if (failedAt < 0) return;
    console.error('Failed to clear notifications on server', failure);
    if (epoch !== this.#accountEpoch) return;
    const notDeleted = cleared.slice(failedAt);
    this.#items = [...this.#items, ...notDeleted].slice(0, MAX_ITEMS);
    toast.error(textOf('errors.generic'));
  }

  #receive(notification: BackendNotification): void {
    const item = itemOf(notification);
    const isNew = !this.#items.some((other) => other.id === item.id);
    if (isNew && ANALYSIS_LIST_CHANGES.has(notification.type)) dropAnalysisLists(notification.horseId);
    if (isNew) this.#items = withArrived(this.#items, item);

    const isAnalysisEvent = ANALYSIS_EVENTS.has(notification.type);
    const onNewAnalysisPage = location.pathname.startsWith(routes.newAnalysis());
    // Asking records the analysis, so that a repeated payload later shows no second toast.
    const firstTime =
      isAnalysisEvent && !onNewAnalysisPage ? shouldNotifyOnce(notification.analysisId ?? '') : true;
    if (!isNew || (isAnalysisEvent && (onNewAnalysisPage || !firstTime))) return;
    showToast(notification, item.type);
  }

  /**
   * Starts live notifications. A failed connection is thrown; the hub is connected again and the
   * list loaded whenever the document becomes visible, also after a first connection failed.
   */
  async initSignalR(): Promise<void> {
    const epoch = this.#accountEpoch;
    this.#stopListening?.();
    this.#stopListening = notificationHub.listen((notification) => {
      if (epoch === this.#accountEpoch) this.#receive(notification);
    });
    try {
      await notificationHub.connect();
    } finally {
      if (epoch === this.#accountEpoch) this.#installVisibilityListener();
    }
  }

  #installVisibilityListener(): void {
    if (this.#onVisible) return;
    this.#onVisible = () => {
      if (document.visibilityState !== 'visible') return;
      void this.fetchNotifications();
      notificationHub.connect().catch(ignore);
    };
    document.addEventListener('visibilitychange', this.#onVisible);
  }

  destroySignalR(): void {
    this.#stopListening?.();
    this.#stopListening = null;
    if (this.#onVisible) document.removeEventListener('visibilitychange', this.#onVisible);
    this.#onVisible = null;
    notificationHub.disconnect();
  }

  resetForAccountChange(): void {
    this.#accountEpoch += 1;
    this.#items = [];
    this.#fetchedOnce = false;
    this.#running = null;
    this.destroySignalR();
  }
}

export const notificationStore = new NotificationStore();

registerAccountReset('notifications', () => notificationStore.resetForAccountChange());

/** Registers the device for push notifications; only the phone editions have any. */
export function startPushRegistration(): Promise<void> {
  return Promise.resolve();
}

export function stopPushRegistration(): void {}
