import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, backendSettings, failNext, lastSeen, receivedRequests, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';
import { gone, splashGone } from '../harness/screen.ts';

// Live notifications in the real window against the stand-in's hub: a pushed one shows a toast and
// joins the top bar's list; read, delete and clear reach the server; the hub comes back after the
// connection drops and its token has expired.

const PANEL = '[data-slot="notifications-panel"]';

const rowTitles = (app: App) =>
  app.execute(
    (panel: string) =>
      [...document.querySelectorAll(`${panel} [data-slot="notification-row"]`)].map((row) => ({
        title: row.querySelector('button span span')?.textContent?.trim(),
        unread: row.hasAttribute('data-unread'),
      })),
    PANEL,
  ) as Promise<{ title: string; unread: boolean }[]>;

const toastTexts = (app: App) =>
  app.execute(() => [...document.querySelectorAll('[data-sonner-toast]')].map((t) => t.textContent ?? '')) as Promise<string[]>;

// The page's own negotiation is only the first step; a push reaches the page once its socket has
// finished the hub's handshake, which the stand-in counts.
const hubConnected = () =>
  until('the page connected to the hub', async () => ((await backend('/__control/hub')).connected > 0 ? true : undefined));

const push = (notification: Record<string, unknown>, extra: Record<string, unknown> = {}) =>
  backend('/__control/notifications', { body: { notification, ...extra } });

async function openPanel(app: App) {
  if (await app.execute((p: string) => document.querySelector(p) !== null, PANEL)) return;
  await clickOn(app, '[data-slot="notifications-trigger"]');
  await until('the notifications panel', async () =>
    (await app.execute((p: string) => document.querySelector(p) !== null, PANEL)) ? true : undefined,
  );
}

async function listShows(app: App, what: string, check: (titles: string[]) => boolean) {
  return until(what, async () => {
    const rows = await rowTitles(app);
    return check(rows.map((r) => r.title)) ? rows : undefined;
  });
}

describe('live notifications', () => {
  const app = useApp();

  test('a pushed notification toasts and is listed; read, delete and clear reach the server', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await openPage(app.current(), '/');
    await hubConnected();
    await splashGone(app.current());
    await until('the badge', async () =>
      (await app.current().execute(() => document.querySelector('[data-slot="notifications-badge"]')?.textContent?.trim())) || undefined,
    );

    const pushed = await push({
      type: 'analysis_completed',
      title: 'Analysis completed',
      message: 'The analysis of Brisko is ready.',
      horseName: 'Brisko',
      actionUrl: '/app/horses',
    });
    assert.equal(pushed.delivered, 1);
    await until('the toast', async () => ((await toastTexts(app.current())).some((t) => t.includes('Brisko is ready') && t.includes('View')) ? true : undefined));
    await screenshot(app.current(), 'notifications-toast');

    await openPanel(app.current());
    const rows = await listShows(app.current(), 'the pushed notification first', (titles) => titles[0] === 'Analysis completed');
    assert.equal(rows[0].unread, true);
    assert.ok(rows.some((r) => r.title === 'Farrier visit'));
    await screenshot(app.current(), 'notifications-panel');

    // Opening a row marks it read on the server.
    const id = pushed.notification.notificationId as string;
    await clickOn(app.current(), `${PANEL} [data-slot="notification-row"] button`);
    await until('the read call', async () => ((await receivedRequests(`/api/notifications/${id}/read`)).length > 0 ? true : undefined));
    await gone(app.current(), PANEL);

    // Delete the first row, then clear the rest; one stored without a push meanwhile survives.
    await openPanel(app.current());
    const before = await rowTitles(app.current());
    await clickOn(app.current(), `${PANEL} [data-slot="notification-row"] button[aria-label="Remove notification"]`);
    await listShows(app.current(), 'one row fewer', (titles) => titles.length === before.length - 1);
    // The list changes at once and the server calls follow, one at a time.
    const deletesReach = (count: number) =>
      until(`${count} delete calls`, async () => {
        const deletes = (await receivedRequests('/api/notifications/*')).filter((r) => r.method === 'DELETE');
        return deletes.length >= count ? deletes : undefined;
      });
    await deletesReach(1);
    const quiet = await push({ title: 'Stored quietly' }, { push: false });
    await clickOn(app.current(), `${PANEL} .border-t button`);
    await until('the empty state', async () =>
      ((await app.current().execute((p: string) => document.querySelector(p)?.textContent ?? '', PANEL)) as string).includes('No notifications yet') ? true : undefined,
    );
    await deletesReach(before.length);
    // A call beyond the listed ones (the quiet notification, or all of them) would follow at once.
    await new Promise((r) => setTimeout(r, 300));
    const deletes = (await receivedRequests('/api/notifications/*')).filter((r) => r.method === 'DELETE');
    assert.equal(deletes.length, before.length);
    assert.ok(!deletes.some((r) => r.path.endsWith(quiet.notification.notificationId)));
    assert.equal((await receivedRequests('/api/notifications/read')).length, 0);
    await screenshot(app.current(), 'notifications-cleared');
    pressKey('Escape');
  });

  test('a failed clear puts the list back with "An error occurred"', async () => {
    await openPage(app.current(), '/app');
    await openPanel(app.current());
    await listShows(app.current(), 'the quiet notification', (titles) => titles.includes('Stored quietly'));
    await failNext({ method: 'DELETE', path: '/api/notifications/*', status: 500, times: 1 });
    await clickOn(app.current(), `${PANEL} .border-t button`);
    await until('the error toast', async () => ((await toastTexts(app.current())).some((t) => t.includes('An error occurred')) ? true : undefined));
    await listShows(app.current(), 'the list back', (titles) => titles.includes('Stored quietly'));
    pressKey('Escape');
  });

  test('after the hub drops and its token expired, a later notification still arrives', async () => {
    await backendSettings({ hubTokenSeconds: 2 });
    const seen = await lastSeen('/api/signalr/negotiate');
    await openPage(app.current(), '/app');
    // The new page's connection, with the short-lived token, not the one the reload closed.
    await until('a negotiation of the new page', async () => ((await requestsSince('/api/signalr/negotiate', seen)).length > 0 ? true : undefined));
    await hubConnected();
    await new Promise((r) => setTimeout(r, 2500));
    const negotiations = (await receivedRequests('/api/signalr/negotiate')).length;
    const dropped = await until('a connection to drop', async () => {
      const answer = await backend('/__control/hub/drop', { body: {} });
      return answer.dropped > 0 ? answer : undefined;
    });
    assert.equal(dropped.dropped, 1);
    await until('a new negotiation', async () => ((await receivedRequests('/api/signalr/negotiate')).length > negotiations ? true : undefined));
    await until('a reconnected client', async () => {
      const answer = await push({ title: 'After the drop', message: 'Still arriving.' });
      return answer.delivered > 0 ? true : undefined;
    }, 30_000, 1000);
    await until('the toast after the drop', async () => ((await toastTexts(app.current())).some((t) => t.includes('Still arriving.')) ? true : undefined));
    await screenshot(app.current(), 'notifications-after-drop');
    await backendSettings({ hubTokenSeconds: 3600 });
  });
});
