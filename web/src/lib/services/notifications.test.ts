import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const api = vi.hoisted(() => ({
  apiRequest: vi.fn<(path: string, options?: { method?: string }) => Promise<unknown>>(),
}));
vi.mock('$lib/api/request', () => api);

type ToastCall = (title: string, options?: { action?: { onClick: () => void } }) => void;
const toast = vi.hoisted(() => ({
  success: vi.fn<ToastCall>(),
  error: vi.fn<ToastCall>(),
  warning: vi.fn<ToastCall>(),
  info: vi.fn<ToastCall>(),
}));
vi.mock('svelte-sonner', () => ({ toast }));

const opener = vi.hoisted(() => ({ navigateToActionUrl: vi.fn() }));
vi.mock('$lib/services/action-url', () => opener);

const cache = vi.hoisted(() => ({
  advancedCache: { delete: vi.fn(async () => {}), clear: vi.fn(async () => {}) },
  CacheKeys: { ANALYSES: 'analyses', HORSE_ANALYSES: (id: string) => `horse-analyses-${id}` },
  CacheTags: { CALENDAR: 'calendar' },
}));
vi.mock('$lib/services/cache', () => cache);

const signals = vi.hoisted(() => ({ revalidateResources: vi.fn() }));
vi.mock('$lib/utils/change-signals.svelte', () => signals);

// A hub client that connects at once and lets a test hand payloads to its handlers.
const signalr = vi.hoisted(() => {
  class FakeConnection {
    state = 'Disconnected';
    handlers = new Map<string, (payload: unknown) => void>();
    started = Promise.resolve();
    constructor(
      readonly url: string,
      readonly tokenFactory: () => Promise<string>,
    ) {}
    on(name: string, handler: (payload: unknown) => void) {
      this.handlers.set(name, handler);
    }
    onreconnecting() {}
    onclose() {}
    start = vi.fn(async () => {
      await this.started;
      this.state = 'Connected';
    });
    stop = vi.fn(() => {
      this.state = 'Disconnected';
      return Promise.resolve();
    });
    deliver(payload: unknown) {
      this.handlers.get('newNotification')?.(payload);
    }
  }
  const built: FakeConnection[] = [];
  class HubConnectionBuilder {
    url = '';
    factory: () => Promise<string> = () => Promise.resolve('');
    withUrl(url: string, options: { accessTokenFactory: () => Promise<string> }) {
      this.url = url;
      this.factory = options.accessTokenFactory;
      return this;
    }
    withAutomaticReconnect() {
      return this;
    }
    configureLogging() {
      return this;
    }
    build() {
      const connection = new FakeConnection(this.url, this.factory);
      built.push(connection);
      return connection;
    }
  }
  return {
    built,
    HubConnectionBuilder,
    HubConnectionState: { Connected: 'Connected' },
    LogLevel: { Warning: 3 },
  };
});
vi.mock('@microsoft/signalr', () => signalr);

import { ApiClientError } from '$lib/api/errors';
import { runAccountResets } from '$lib/services/auth/account-reset';
import { notificationStore } from './notifications.svelte';

const note = (id: string, minutesAgo: number, extra: Record<string, unknown> = {}) => ({
  notificationId: id,
  type: 'info',
  title: `Title ${id}`,
  message: null,
  createdAt: new Date(Date.UTC(2025, 4, 1, 12, 0) - minutesAgo * 60_000).toISOString(),
  isRead: false,
  ...extra,
});

// Answers the list with these notifications and every other call with an empty object.
function backendWith(list: unknown[]) {
  api.apiRequest.mockImplementation((path: string) => {
    if (path.startsWith('/notifications?')) return Promise.resolve({ notifications: list });
    if (path === '/signalr/negotiate')
      return Promise.resolve({ url: 'http://hub.test/hubs/notifications', accessToken: 'opaque' });
    return Promise.resolve({});
  });
}

const calls = () => api.apiRequest.mock.calls.map(([path, options]) => `${options?.method ?? 'GET'} ${path}`);
const ids = () => notificationStore.notifications.map((item) => item.id);
const connection = () => signalr.built.at(-1)!;
const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

beforeEach(() => {
  notificationStore.resetForAccountChange();
  vi.clearAllMocks();
  signalr.built.length = 0;
  history.replaceState(null, '', '/app/horses');
});

afterEach(() => notificationStore.destroySignalR());

describe('loading the list', () => {
  it('keeps local items no backend item replaces, newest first, at most 100', async () => {
    backendWith(
      Array.from({ length: 120 }, (_, i) => note(`n${i}`, i * 2, i === 5 ? { analysisId: 'A' } : {})),
    );
    vi.useFakeTimers({ now: Date.UTC(2025, 4, 1, 12, 0) - 3 * 60_000, toFake: ['Date'] });
    notificationStore.addSuccess('About A', '');
    // Local items about an analysis come from the analysis pages; none of them is built yet.
    notificationStore.notifications[0]!.analysisId = 'A';
    vi.setSystemTime(Date.UTC(2025, 4, 1, 12, 0) + 60_000);
    notificationStore.addSuccess('Newest', '');
    vi.useRealTimers();
    const [newest] = notificationStore.notifications;
    await notificationStore.fetchNotifications();

    const list = notificationStore.notifications;
    expect(list).toHaveLength(100);
    expect(list[0]).toBe(newest);
    expect(list[1]?.id).toBe('backend_n0');
    expect(list[2]?.id).toBe('backend_n1');
    expect(list[3]?.id).toBe('backend_n2');
    expect(list.some((item) => item.title === 'About A')).toBe(false);
    const times = list.map((item) => item.timestamp.getTime());
    expect(times).toEqual([...times].sort((a, b) => b - a));
    expect(list.find((item) => item.id === 'backend_n5')?.analysisId).toBe('A');
    expect(calls()).toEqual(['GET /notifications?limit=50&offset=0']);
  });

  it('maps backend types to display kinds and fills the item', async () => {
    const types = [
      'analysis_completed',
      'analyses_moved',
      'horse_of_the_week',
      'analysis_failed',
      'share_revoked',
      'diary_reminder',
      'new_badge',
    ];
    backendWith(
      types.map((type, i) =>
        note(type, i, { type, actionUrl: i === 0 ? '/app/horses' : null, isRead: i > 3 }),
      ),
    );
    await notificationStore.fetchNotifications();
    expect(notificationStore.notifications.map((item) => item.type)).toEqual([
      'success',
      'success',
      'success',
      'error',
      'warning',
      'warning',
      'info',
    ]);
    expect(notificationStore.notifications[0]).toMatchObject({
      message: '',
      navigationUrl: '/app/horses',
      isBackend: true,
    });
    expect(notificationStore.unreadCount).toBe(4);
  });

  it('drops an answer that arrives after a sign-out, and keeps the list on a failure', async () => {
    let answer!: (value: unknown) => void;
    api.apiRequest.mockReturnValueOnce(new Promise((resolve) => (answer = resolve)));
    const loading = notificationStore.fetchNotifications();
    expect(notificationStore.fetchNotifications()).toBe(loading);
    await runAccountResets('sign-out');
    answer({ notifications: [note('n1', 0)] });
    await loading;
    expect(notificationStore.notifications).toEqual([]);

    notificationStore.addSuccess('Kept', '');
    vi.spyOn(console, 'error').mockImplementation(() => {});
    api.apiRequest.mockRejectedValueOnce(new Error('offline'));
    await notificationStore.fetchNotifications();
    expect(console.error).toHaveBeenCalledWith('Failed to fetch notifications', expect.any(Error));
    expect(notificationStore.notifications.map((item) => item.title)).toEqual(['Kept']);
  });
});

describe('read and delete', () => {
  it('sends a read or a delete for backend items only', async () => {
    backendWith([note('n1', 0, { horseId: 'H' }), note('n2', 1, { horseId: 'H' })]);
    await notificationStore.fetchNotifications();
    notificationStore.addSuccess('Local', 'text');
    const local = ids()[0]!;
    api.apiRequest.mockClear();

    notificationStore.markAsRead(local);
    notificationStore.markAsRead('backend_n1');
    notificationStore.remove(local);
    notificationStore.removeByHorseId('H');
    await settle();
    expect(calls()).toEqual([
      'POST /notifications/n1/read',
      'DELETE /notifications/n1',
      'DELETE /notifications/n2',
    ]);
    expect(notificationStore.notifications).toEqual([]);
  });

  it('marks the unread items of an analysis read, loading the list first', async () => {
    backendWith([
      note('n1', 0, { analysisId: 'A' }),
      note('n2', 1, { analysisId: 'A', isRead: true }),
      note('n3', 2, { analysisId: 'B' }),
    ]);
    await notificationStore.markAnalysisNotificationsRead('A');
    expect(calls()).toEqual(['GET /notifications?limit=50&offset=0', 'POST /notifications/n1/read']);
    expect(notificationStore.unreadCount).toBe(1);
  });

  it('keeps a read made locally when the server refuses it', async () => {
    backendWith([note('n1', 0), note('n2', 1)]);
    await notificationStore.fetchNotifications();
    vi.spyOn(console, 'error').mockImplementation(() => {});
    api.apiRequest.mockRejectedValue(new Error('offline'));
    notificationStore.markAllAsRead();
    await settle();
    expect(notificationStore.unreadCount).toBe(0);
    expect(console.error).toHaveBeenCalledWith(
      'Failed to mark all notifications as read on server',
      expect.any(Error),
    );
  });
});

describe('clearing', () => {
  it('deletes exactly the listed items, leaving one that arrived meanwhile', async () => {
    backendWith([note('n1', 0), note('n2', 1)]);
    await notificationStore.fetchNotifications();
    await notificationStore.initSignalR();
    api.apiRequest.mockClear();
    const clearing = notificationStore.clear();
    expect(notificationStore.notifications).toEqual([]);
    connection().deliver(note('n3', -1));
    await clearing;
    expect(calls()).toEqual(['DELETE /notifications/n1', 'DELETE /notifications/n2']);
    expect(ids()).toEqual(['backend_n3']);
    expect(toast.error).not.toHaveBeenCalled();
  });

  it.each([
    ['the network is down', [new Error('offline')], ['backend_n1', 'backend_n2', 'backend_n3']],
    ['the second delete fails', [{}, new Error('offline')], ['backend_n2', 'backend_n3']],
  ])('puts back what was not deleted when %s, with a toast', async (_case, outcomes, back) => {
    backendWith([note('n1', 0), note('n2', 1), note('n3', 2)]);
    await notificationStore.fetchNotifications();
    for (const outcome of outcomes) {
      if (outcome instanceof Error) api.apiRequest.mockRejectedValueOnce(outcome);
      else api.apiRequest.mockResolvedValueOnce(outcome);
    }
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await notificationStore.clear();
    expect(ids()).toEqual(back);
    expect(toast.error).toHaveBeenCalledWith('An error occurred');
    expect(console.error).toHaveBeenCalledWith('Failed to clear notifications on server', expect.any(Error));
  });

  it('counts a notification the server no longer has as deleted', async () => {
    backendWith([note('n1', 0)]);
    await notificationStore.fetchNotifications();
    api.apiRequest.mockRejectedValueOnce(
      new ApiClientError('Notification not found.', { status: 404, statusText: 'Not Found' } as never),
    );
    await notificationStore.clear();
    expect(notificationStore.notifications).toEqual([]);
    expect(toast.error).not.toHaveBeenCalled();
  });
});

describe('live notifications', () => {
  beforeEach(async () => {
    backendWith([]);
    await notificationStore.initSignalR();
  });

  it('adds a payload with capitalised keys, replaces local items of its analysis and toasts with a target', () => {
    notificationStore.addSuccess('Working on A', '');
    notificationStore.notifications[0]!.analysisId = 'A';
    connection().deliver({
      NotificationId: 'n1',
      Type: 'analysis_completed',
      Title: 'Analysis completed',
      Message: 'Cometa is ready.',
      CreatedAt: '2025-05-01T12:00:00Z',
      IsRead: false,
      AnalysisId: 'A',
      HorseId: 'H',
    });
    expect(ids()).toEqual(['backend_n1']);
    expect(notificationStore.notifications[0]).toMatchObject({
      type: 'success',
      analysisId: 'A',
      horseId: 'H',
    });
    expect(cache.advancedCache.delete.mock.calls).toEqual([['analyses'], ['horse-analyses-H']]);
    expect(cache.advancedCache.clear).toHaveBeenCalledWith('calendar');
    expect(signals.revalidateResources).toHaveBeenCalledWith('analyses');
    expect(toast.success).toHaveBeenCalledTimes(1);
    const [title, options] = toast.success.mock.calls[0] as Parameters<ToastCall>;
    expect(title).toBe('Analysis completed');
    expect(options).toMatchObject({
      description: 'Cometa is ready.',
      duration: 8000,
      action: { label: 'View' },
    });
    options?.action?.onClick();
    expect(opener.navigateToActionUrl).toHaveBeenCalledWith('/app/analyses/A');
  });

  it.each([
    [
      'a repeated payload',
      '/app/horses',
      [
        note('n1', 0, { type: 'analysis_failed', analysisId: 'B1' }),
        note('n1', 0, { type: 'analysis_failed', analysisId: 'B1' }),
      ],
      1,
    ],
    [
      'an analysis event on the new-analysis page',
      '/app/analyses/new',
      [note('n2', 0, { type: 'analysis_completed', analysisId: 'B2' })],
      0,
    ],
    [
      'a second notice about one analysis',
      '/app/horses',
      [
        note('n3', 0, { type: 'analysis_completed', analysisId: 'B3' }),
        note('n4', 0, { type: 'analysis_failed', analysisId: 'B3' }),
      ],
      1,
    ],
    ['blank title and message', '/app/horses', [note('n5', 0, { title: '  ', message: ' ' })], 0],
  ])('shows no toast beyond the first for %s', (_case, path, payloads, toasts) => {
    history.replaceState(null, '', path);
    for (const payload of payloads) connection().deliver(payload);
    expect(ids()).toEqual([...new Set(payloads.map((p) => `backend_${p.notificationId}`))].reverse());
    const shown =
      toast.success.mock.calls.length + toast.error.mock.calls.length + toast.info.mock.calls.length;
    expect(shown).toBe(toasts);
  });

  it('ignores payloads after the hub is stopped and after an account change', async () => {
    const first = connection();
    notificationStore.destroySignalR();
    first.deliver(note('n1', 0));
    expect(first.stop).toHaveBeenCalled();
    await notificationStore.initSignalR();
    await runAccountResets('sign-out');
    connection().deliver(note('n2', 0));
    expect(notificationStore.notifications).toEqual([]);
  });

  it('stops a connection that a disconnect overtook', async () => {
    notificationStore.destroySignalR();
    let started!: () => void;
    const connecting = notificationStore.initSignalR();
    await settle();
    connection().started = new Promise<void>((resolve) => (started = resolve));
    notificationStore.destroySignalR();
    started();
    await connecting;
    expect(connection().stop).toHaveBeenCalled();
  });

  it('connects again and reloads when the document becomes visible', async () => {
    connection().state = 'Disconnected';
    api.apiRequest.mockClear();
    document.dispatchEvent(new Event('visibilitychange'));
    await settle();
    expect(calls()).toEqual(['GET /notifications?limit=50&offset=0', 'POST /signalr/negotiate']);
    expect(signalr.built).toHaveLength(2);
  });
});
