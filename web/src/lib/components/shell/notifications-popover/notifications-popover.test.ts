import { fireEvent, render, screen, waitFor, within } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { stubObservers } from '$lib/utils/testing/dom';
import type { NotificationItem } from '$lib/services/notifications.svelte';
import { notificationAge, notificationTarget, unreadBadge } from './notification-view';
import NotificationsPopover from './notifications-popover.svelte';

const goto = vi.hoisted(() => vi.fn(() => Promise.resolve()));
vi.mock('$app/navigation', () => ({ goto }));
const navigateToActionUrl = vi.hoisted(() => vi.fn(() => Promise.resolve()));
vi.mock('$lib/services/action-url', () => ({ navigateToActionUrl }));

const store = vi.hoisted(() => ({
  notifications: [] as NotificationItem[],
  unreadCount: 0,
  markAsRead: vi.fn(),
  markAllAsRead: vi.fn(),
  remove: vi.fn(),
  clear: vi.fn(() => Promise.resolve()),
}));
vi.mock('$lib/services/notifications.svelte', () => ({ notificationStore: store }));

const NOW = new Date('2027-03-01T12:00:00Z').getTime();
const MINUTE = 60_000;

function item(fields: Partial<NotificationItem>): NotificationItem {
  return {
    id: 'backend_1',
    type: 'info',
    title: 'Title',
    message: '',
    timestamp: new Date(NOW - 5 * MINUTE),
    isRead: false,
    isBackend: true,
    ...fields,
  };
}

async function openPanel() {
  await fireEvent.click(screen.getByRole('button', { name: 'Notifications' }));
  return screen.findByText('Notifications', { selector: 'h2' });
}

beforeEach(() => {
  vi.useFakeTimers({ now: NOW, toFake: ['Date'] });
  stubObservers();
  store.notifications = [];
  store.unreadCount = 0;
});

afterEach(() => {
  vi.useRealTimers();
  vi.unstubAllGlobals();
});

describe('the unread dot', () => {
  it.each([
    [0, ''],
    [1, '1'],
    [9, '9'],
    [10, '9+'],
    [12, '9+'],
  ])('%i unread read "%s"', (count, text) => {
    expect(unreadBadge(count)).toBe(text);
  });

  it('shows "9+" on the bell for 12 unread, and no dot without unread ones', () => {
    store.unreadCount = 12;
    const { unmount } = render(NotificationsPopover);
    expect(document.querySelector('[data-slot="notifications-badge"]')).toHaveTextContent('9+');
    unmount();
    store.unreadCount = 0;
    render(NotificationsPopover);
    expect(document.querySelector('[data-slot="notifications-badge"]')).toBeNull();
  });
});

describe('ages', () => {
  it.each([
    [30 * 1000, 'nav.notifications.timeAgo.justNow', undefined],
    [59 * MINUTE + 59 * 1000, 'nav.notifications.timeAgo.minutesAgo', 59],
    [60 * MINUTE, 'nav.notifications.timeAgo.hoursAgo', 1],
    [23 * 60 * MINUTE + 59 * MINUTE, 'nav.notifications.timeAgo.hoursAgo', 23],
    [24 * 60 * MINUTE, 'nav.notifications.timeAgo.daysAgo', 1],
    [50 * 60 * MINUTE, 'nav.notifications.timeAgo.daysAgo', 2],
  ])('%i ms old reads as %s %s', (elapsed, key, count) => {
    expect(notificationAge(new Date(NOW - elapsed), NOW)).toEqual(
      count === undefined ? { key } : { key, count },
    );
  });
});

describe('where a notification leads', () => {
  it.each([
    [{ type: 'error', analysisId: 'a1' }, { route: '/app/analyses' }],
    [{ type: 'success', analysisId: 'a1' }, { route: '/app/analyses/a1' }],
    [{ type: 'warning', analysisId: 'a/../x' }, { route: '/app/analyses/a%2F..%2Fx' }],
    [{ type: 'info', navigationUrl: '/app/horses' }, { actionUrl: '/app/horses' }],
    [{ type: 'info', analysisId: 'a2', navigationUrl: '/app/horses' }, { route: '/app/analyses/a2' }],
    [{ type: 'info' }, null],
  ] as const)('%o goes to %o', (fields, target) => {
    expect(notificationTarget(fields)).toEqual(target);
  });
});

describe('the panel', () => {
  it('shows the empty state without notifications', async () => {
    render(NotificationsPopover);
    await openPanel();
    expect(screen.getByText('No notifications yet')).toBeInTheDocument();
    expect(screen.getByText("When analysis events occur, they'll appear here")).toBeInTheDocument();
    expect(screen.queryByText('Mark all read')).toBeNull();
  });

  it('lists notifications with horse and age; a click on an analysis failure opens the list', async () => {
    store.notifications = [
      item({
        id: 'backend_f',
        type: 'error',
        title: 'Analysis failed',
        analysisId: 'a9',
        horseName: 'Aurora',
      }),
      item({
        id: 'backend_o',
        type: 'success',
        title: 'Analysis ready',
        isRead: true,
        timestamp: new Date(NOW - 3 * 24 * 60 * MINUTE),
      }),
    ];
    store.unreadCount = 1;
    render(NotificationsPopover);
    await openPanel();
    const rows = [...document.querySelectorAll<HTMLElement>('[data-slot="notification-row"]')];
    expect(rows).toHaveLength(2);
    expect(within(rows[0]!).getByText('Horse: Aurora')).toBeInTheDocument();
    expect(within(rows[0]!).getByText('5m ago')).toBeInTheDocument();
    expect(within(rows[1]!).getByText('3d ago')).toBeInTheDocument();

    await fireEvent.click(within(rows[0]!).getByText('Analysis failed'));
    expect(store.markAsRead).toHaveBeenCalledWith('backend_f');
    expect(goto).toHaveBeenCalledWith('/app/analyses');
  });

  it('hands a target without analysis to the action opener and closes the panel; removing opens nothing', async () => {
    store.notifications = [item({ id: 'backend_t', title: 'Transfer', navigationUrl: '/app/horses' })];
    store.unreadCount = 1;
    render(NotificationsPopover);
    await openPanel();
    await fireEvent.click(screen.getByRole('button', { name: 'Remove notification' }));
    expect(store.remove).toHaveBeenCalledWith('backend_t');
    expect(store.markAsRead).not.toHaveBeenCalled();

    await fireEvent.click(screen.getByText('Mark all read'));
    expect(store.markAllAsRead).toHaveBeenCalled();
    await fireEvent.click(screen.getByText('Clear all notifications'));
    expect(store.clear).toHaveBeenCalled();

    // Opening a target closes the panel, which would otherwise cover the page it opened.
    await fireEvent.click(screen.getByText('Transfer'));
    expect(navigateToActionUrl).toHaveBeenCalledWith('/app/horses');
    await waitFor(() => expect(screen.queryByText('Notifications', { selector: 'h2' })).toBeNull());
  });
});
