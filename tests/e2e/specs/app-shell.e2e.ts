import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { type App, invoke, screenshot, useApp } from '../harness/app.ts';
import { api, backend, failNext, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { takePageExport } from '../harness/modules.ts';
import { openPage } from '../harness/page.ts';
import { splashGone } from '../harness/screen.ts';

// The application shell in the real window against the stand-in: the joint calibration fetched at
// start, the splash in the stored theme, the guards, the signed-in frame with its sidebar and top
// bar, the theme toggle, sign-out, the strip of a temporarily unavailable session, the error page
// and the connectivity monitor of the running page.

const CALIBRATION_KEY = 'pelmora.jointCalibration';
const CALIBRATION_TAG_KEY = 'pelmora.jointCalibration.etag';
const STRIP_TEXT = 'Connection temporarily unavailable. Your saved session will reconnect automatically.';

const pathname = (app: App) => app.execute(() => location.pathname) as Promise<string>;

async function settlesOn(app: App, path: string, selector: string) {
  await until(`${path} with ${selector}`, async () =>
    (await pathname(app)) === path && (await app.execute((s: string) => document.querySelector(s) !== null, selector))
      ? true
      : undefined,
  );
}

const sidebarItems = (app: App) =>
  app.execute(() =>
    [...document.querySelectorAll('[data-sidebar-item]')].map((item) => [
      item.getAttribute('data-sidebar-item'),
      item.textContent?.trim(),
    ]),
  ) as Promise<[string, string][]>;

const stored = (app: App, key: string) => app.execute((k: string) => localStorage.getItem(k), key) as Promise<string | null>;

async function calibrationRequests() {
  return receivedRequests('/api/calibration/joints');
}

describe('application shell', () => {
  const app = useApp();

  test('the joint calibration is fetched at start without a token, then revalidated with its tag', async () => {
    const served = await (await fetch(`${api}/calibration/joints`)).json();
    // The start of the application itself has fetched it already; its request must not count here.
    await until('the first start to store the calibration', () => stored(app.current(), CALIBRATION_KEY).then((v) => v ?? undefined));
    await resetBackend();
    await openPage(app.current(), '/', {});
    const [first] = await until('the calibration request', async () => {
      const found = await calibrationRequests();
      return found.length > 0 ? found : undefined;
    });
    assert.equal(first.headers.authorization, undefined);
    assert.equal(first.headers['if-none-match'], undefined);
    assert.equal(first.status, 200);
    const document = await until('the stored calibration', () => stored(app.current(), CALIBRATION_KEY).then((v) => v ?? undefined));
    assert.deepEqual(JSON.parse(document), served);
    const tag = await stored(app.current(), CALIBRATION_TAG_KEY);
    assert.ok(tag);

    // The next start claims the stored copy with its tag; an unchanged calibration answers 304.
    await openPage(app.current(), '/');
    const second = await until('the second request', async () => (await calibrationRequests())[1]);
    assert.equal(second.headers['if-none-match'], tag);
    assert.equal(second.status, 304);
    assert.equal(await stored(app.current(), CALIBRATION_KEY), document);

    // A stored copy whose last rule is bounded by a model version is not valid: it is removed, so
    // that the next request does not claim it and the backend's copy replaces it.
    const bounded = JSON.parse(document);
    bounded.rules.at(-1).toModelVersion = '2.0';
    await openPage(app.current(), '/', {
      [CALIBRATION_KEY]: JSON.stringify(bounded),
      [CALIBRATION_TAG_KEY]: tag!,
    });
    const third = await until('the third request', async () => (await calibrationRequests())[2]);
    assert.equal(third.headers['if-none-match'], undefined);
    assert.equal(third.status, 200);
    await until('the fresh copy', async () => ((await stored(app.current(), CALIBRATION_KEY)) === document ? true : undefined));
  });

  test('a stored dark theme paints the splash dark from the first frame', async () => {
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'dark' });
    const look = await app.current().execute(() => ({
      dark: document.documentElement.classList.contains('splash-dark'),
      splash: document.getElementById('app-splash') !== null,
    }));
    assert.deepEqual(look, { dark: true, splash: true });
    await new Promise((resolve) => setTimeout(resolve, 700));
    await screenshot(app.current(), 'shell-splash-dark');
    // The first page claims the splash; it fades out no earlier than the logo's intro allows.
    await splashGone(app.current());
    assert.equal(await app.current().execute(() => document.documentElement.classList.contains('dark')), true);
  });

  test('the running page’s connectivity monitor tells a down backend from a missing internet', async () => {
    await takePageExport(app.current(), 'connectivity', 'Connectivity check failed:', ['checkConnection', 'onReconnect', 'isOnline']);
    const check = () =>
      app.current().executeAsync((done: (r: unknown) => void) => {
        const monitor = (window as any).__e2eModules.connectivity;
        monitor.checkConnection().then(() => done({ isOnline: monitor.isOnline, problem: monitor.problem }));
      }) as Promise<{ isOnline: boolean; problem: string | null }>;

    await resetBackend();
    assert.deepEqual(await check(), { isOnline: true, problem: null });

    await failNext({ path: '/api/health', status: 503, times: 1000 });
    // One failed check is tolerated; the second in a row takes the monitor offline.
    assert.deepEqual(await check(), { isOnline: true, problem: null });
    const offline = await until('the monitor to go offline', async () => {
      const now = await check();
      return now.isOnline ? undefined : now;
    });
    assert.deepEqual(offline, { isOnline: false, problem: 'api-down' });
    const health = await receivedRequests('/api/health');
    assert.ok(health.filter((r) => r.status === 503).length >= 2);
    const probes = await receivedRequests('/probes/*');
    assert.ok(probes.some((r) => r.method === 'HEAD' && r.path === '/probes/blob-storage'));

    // A check asked for while another runs is dropped and answers the state as it stands, so the
    // next two states are awaited check by check.
    await failNext({ path: '/probes/*', close: true, times: 1000 });
    const unreachable = await until('the missing internet', async () => {
      const now = await check();
      return now.problem === 'api-down' ? undefined : now;
    });
    assert.deepEqual(unreachable, { isOnline: false, problem: 'no-internet' });

    // Without the rules the next check finds the backend again.
    await resetBackend();
    const back = await until('the backend again', async () => {
      const now = await check();
      return now.isOnline ? now : undefined;
    });
    assert.deepEqual(back, { isOnline: true, problem: null });
  });

  test('signed out, the signed-in area leads to the sign-in page; shared pages stay', async () => {
    await openPage(app.current(), '/app/horses');
    await settlesOn(app.current(), '/', '[data-slot="language-switcher"]');
    await openPage(app.current(), '/shared-analysis');
    await settlesOn(app.current(), '/shared-analysis', '[data-slot="shared-analysis-page"]');
    await splashGone(app.current());
  });

  test('signed in, the application opens with its sidebar and top bar', async () => {
    await resetBackend();
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    await signInNatively(app.current());
    await openPage(app.current(), '/');
    await settlesOn(app.current(), '/app', '[data-slot="app-topbar"]');
    await splashGone(app.current());
    assert.deepEqual(await sidebarItems(app.current()), [
      ['home', 'Home'],
      ['horses', 'Horses'],
      ['analyses', 'Analyses'],
      ['files', 'Files'],
      ['calendar', 'Calendar'],
      ['help', 'Help'],
    ]);
    const bar = await app.current().execute(() => ({
      breadcrumb: [...document.querySelectorAll('[data-slot="breadcrumb-link"]')].map((a) => a.textContent?.trim()),
      controls: ['theme-toggle', 'language-switcher', 'notifications-trigger', 'profile-menu-trigger'].filter(
        (slot) => document.querySelector(`[data-slot="${slot}"]`) !== null,
      ),
      strip: document.querySelector('[data-slot="session-unavailable"]') !== null,
      active: document.querySelector('[data-sidebar-item][data-active="true"]')?.getAttribute('data-sidebar-item'),
    }));
    assert.deepEqual(bar, {
      breadcrumb: ['Home'],
      controls: ['theme-toggle', 'language-switcher', 'notifications-trigger', 'profile-menu-trigger'],
      strip: false,
      active: 'home',
    });
    await screenshot(app.current(), 'shell-app-light');

    // The top bar stays at the top of the window while a long page scrolls under it.
    const barTop = await app.current().execute(() => {
      window.scrollTo(0, 400);
      const answer = { scrolled: window.scrollY > 0, top: document.querySelector('[data-slot="app-topbar"]')!.getBoundingClientRect().top };
      window.scrollTo(0, 0);
      return answer;
    });
    assert.deepEqual(barTop, { scrolled: true, top: 0 });

    // The panel lists the stand-in's seeded notifications; its empty state is shown after a clear.
    await clickOn(app.current(), '[data-slot="notifications-trigger"]');
    await until('the notifications panel', async () =>
      (await app.current().execute(() => document.querySelector('[data-slot="notifications-panel"]')?.textContent ?? ''))
        .includes('Farrier visit')
        ? true
        : undefined,
    );
    await screenshot(app.current(), 'shell-notifications');
    pressKey('Escape');
    await until('the panel to close', async () =>
      (await app.current().execute(() => document.querySelector('[data-slot="notifications-panel"]') === null)) ? true : undefined,
    );
  });

  test('the theme toggle switches the theme, and the choice survives a reload', async () => {
    const dark = () => app.current().execute(() => document.documentElement.classList.contains('dark'));
    assert.equal(await dark(), false);
    await clickOn(app.current(), '[data-slot="theme-toggle"]');
    await until('the dark theme', async () => ((await dark()) ? true : undefined));
    assert.equal(await stored(app.current(), 'mode-watcher-mode'), 'dark');
    await openPage(app.current(), '/app');
    await settlesOn(app.current(), '/app', '[data-slot="app-topbar"]');
    assert.equal(await dark(), true);
    assert.equal(await app.current().execute(() => document.documentElement.classList.contains('splash-dark')), true);
    await splashGone(app.current());
  });

  test('in German, the sidebar and the top bar speak German', async () => {
    await app.current().execute(() => localStorage.setItem('pelmora-language', 'de'));
    await openPage(app.current(), '/app/horses');
    await settlesOn(app.current(), '/app/horses', '[data-slot="app-topbar"]');
    await until('the German dictionary', async () =>
      (await sidebarItems(app.current())).some(([, label]) => label === 'Startseite') ? true : undefined,
    );
    assert.deepEqual((await sidebarItems(app.current())).map(([, label]) => label), [
      'Startseite',
      'Pferde',
      'Analysen',
      'Dateien',
      'Kalender',
      'Hilfe',
    ]);
    await splashGone(app.current());
    await screenshot(app.current(), 'shell-app-german');
    await app.current().execute(() => localStorage.setItem('pelmora-language', 'en'));
  });

  test('an unknown path shows the error page, whose button opens the horses', async () => {
    await openPage(app.current(), '/no/such/page');
    await settlesOn(app.current(), '/no/such/page', '[data-slot="error-page"]');
    await splashGone(app.current());
    const page = await app.current().execute(() => ({
      heading: document.querySelector('[data-slot="error-page"] h1')?.textContent?.trim(),
      detail: document.querySelector('[data-slot="error-detail"]')?.textContent?.trim(),
      button: document.querySelector('[data-slot="error-back"]')?.textContent?.trim(),
    }));
    assert.deepEqual(page, { heading: 'Error', detail: '404', button: 'Back to Home' });
    await screenshot(app.current(), 'shell-error-page');
    await clickOn(app.current(), '[data-slot="error-back"]');
    await settlesOn(app.current(), '/app/horses', '[data-slot="app-topbar"]');
  });

  test('Logout in the profile menu ends on the sign-in page with every store of the session empty', async () => {
    assert.notEqual(await stored(app.current(), 'pelmora_user'), null);
    await clickOn(app.current(), '[data-slot="profile-menu-trigger"]');
    await until('the profile menu', async () =>
      (await app.current().execute(() => document.querySelector('[data-menu-action="logout"]') !== null)) ? true : undefined,
    );
    const items = await app.current().execute(() =>
      [...document.querySelectorAll('[data-slot="profile-menu"] [role="menuitem"]')].map((item) => item.textContent?.trim()),
    );
    assert.deepEqual(items, ['Profile', 'Settings', 'Contact us', 'Info', 'Logout']);
    await screenshot(app.current(), 'shell-profile-menu');
    await clickOn(app.current(), '[data-menu-action="logout"]');
    await settlesOn(app.current(), '/', '[data-slot="language-switcher"]');
    await splashGone(app.current());
    assert.equal(await stored(app.current(), 'pelmora_user'), null);
    assert.deepEqual(await invoke(app.current(), 'get_stored_auth_tokens'), { ok: true, value: null });
  });

  test('a saved profile with an empty token store opens the application with the amber strip', async () => {
    await openPage(app.current(), '/', {
      'mode-watcher-mode': 'light',
      pelmora_user: JSON.stringify({ username: 'demo', email: 'demo@pelmora.test', isEmailVerified: true }),
    });
    // The restore reads the empty store again for about three seconds before it gives up.
    await settlesOn(app.current(), '/app', '[data-slot="session-unavailable"]');
    const strip = await app.current().execute(() => {
      const element = document.querySelector('[data-slot="session-unavailable"]')!;
      return { text: element.textContent?.trim(), role: element.getAttribute('role'), live: element.getAttribute('aria-live') };
    });
    assert.deepEqual(strip, { text: STRIP_TEXT, role: 'status', live: 'polite' });
    await splashGone(app.current());
    await screenshot(app.current(), 'shell-session-unavailable');
  });

  test('the Admin item shows for an administrator only', async () => {
    await resetBackend();
    const { accounts } = await backend('/__control/seed');
    const session = await backend('/api/login-with-email', {
      body: { email: accounts.admin.email, password: accounts.admin.password },
    });
    await openPage(app.current(), '/', { 'mode-watcher-mode': 'light' });
    const stored = await invoke(app.current(), 'store_auth_tokens', {
      request: { token: session.token, refreshToken: session.refreshToken, userId: session.userId, email: session.email, apiBaseUrl: api },
    });
    assert.equal(stored.ok, true);
    await openPage(app.current(), '/app');
    await settlesOn(app.current(), '/app', '[data-sidebar-item="admin"]');
    assert.deepEqual((await sidebarItems(app.current())).at(-1), ['admin', 'Admin']);
    await splashGone(app.current());
  });
});
