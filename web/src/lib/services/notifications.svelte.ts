// FIXME: a stand-in with an empty list until the notifications arrive; the real store replaces this
// file under the same names.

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

class NotificationStore {
  get notifications(): NotificationItem[] {
    return [];
  }
  get unreadCount(): number {
    return 0;
  }
  fetchNotifications(): Promise<void> {
    return Promise.resolve();
  }
  markAsRead(_id: string): void {}
  markAllAsRead(): void {}
  remove(_id: string): void {}
  removeByHorseId(_horseId: string): void {}
  clear(): Promise<void> {
    return Promise.resolve();
  }
  initSignalR(): Promise<void> {
    return Promise.resolve();
  }
  destroySignalR(): void {}
}

export const notificationStore = new NotificationStore();

/** Registers the device for push notifications; only the phone editions have any. */
export function startPushRegistration(): Promise<void> {
  return Promise.resolve();
}

export function stopPushRegistration(): void {}
