import assert from 'node:assert/strict';
import { existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { paths, screenshot, useApp, type App } from '../harness/app.ts';
import { failNext, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';

// The interface's own foundation in the real window against the stand-in: error reports (with a
// crash record of an earlier run), the language menu, and the backend calls of a restored session.

const crashFile = join(paths.appData, 'pending-native-crash.json');
const crash = { kind: 'native_panic', location: 'native/app/setup.cpp:42', timestampMs: 1700000000000 };
const crashMessage = 'The native core crashed during an earlier run and was recovered after a restart.';
// Left before the application starts, as a crashed earlier run would leave it.
const leaveCrashRecord = () => {
  mkdirSync(paths.appData, { recursive: true });
  writeFileSync(crashFile, JSON.stringify(crash));
};

const switcher = '[data-slot="language-switcher"]';

async function pageReady(app: App) {
  await app.waitUntil(async () => app.execute((s: string) => document.querySelector(s) !== null, switcher), {
    timeout: 30000,
    timeoutMsg: 'the first page did not render',
  });
}

// Opens the language menu and answers its header and rows as shown.
async function openMenu(app: App): Promise<{ header: string; rows: string[]; checked: string | null }> {
  await app.execute((s: string) => (document.querySelector(s) as HTMLElement).click(), switcher);
  return until('the language menu', async () => {
    const menu = (await app.execute(() => {
      const menu = document.querySelector('[role="menu"]');
      if (!menu) return null;
      const rows = [...menu.querySelectorAll('[role="menuitem"]')];
      return {
        header: menu.querySelector('[data-menu-group-heading], [data-dropdown-menu-group-heading]')?.textContent?.trim() ?? '',
        rows: rows.map((row) => row.textContent?.trim() ?? ''),
        checked: rows.find((row) => row.querySelector('svg'))?.textContent?.trim() ?? null,
      };
    })) as { header: string; rows: string[]; checked: string | null } | null;
    return menu && menu.rows.length > 0 ? menu : undefined;
  });
}

async function choose(app: App, nativeName: string) {
  await openMenu(app);
  await app.execute((name: string) => {
    const row = [...document.querySelectorAll('[role="menuitem"]')].find((r) => r.textContent?.trim() === name);
    (row as HTMLElement).click();
  }, nativeName);
  await until('the menu to close', async () => ((await app.execute(() => document.querySelector('[role="menu"]') === null)) ? true : undefined));
}

const buttonLabel = (app: App) => app.execute((s: string) => document.querySelector(s)?.getAttribute('aria-label') ?? '', switcher);

async function reportsWhere(test: (report: any) => boolean) {
  return (await receivedRequests('/api/errors')).filter((request) => test(request.body));
}

describe('web foundation', () => {
  const app = useApp({ beforeLaunch: leaveCrashRecord });

  test('a crash record of the previous run is reported once, and its file is gone', async () => {
    await pageReady(app.current());
    const [report] = await until('the crash report', async () => {
      const found = await reportsWhere((body) => body?.message === crashMessage);
      return found.length > 0 ? found : undefined;
    });
    assert.equal(report.body.level, 'error');
    assert.equal(report.body.stack, crash.location);
    assert.equal(report.body.source, 'native-core');
    assert.equal(existsSync(crashFile), false);
    await new Promise((r) => setTimeout(r, 1000));
    assert.equal((await reportsWhere((body) => body?.message === crashMessage)).length, 1);
  });

  test('an uncaught error is reported without the address and link it held', async () => {
    await app.current().execute(() => {
      setTimeout(() => {
        throw new Error('Lost horse of ada.lovelace@example.com at https://stable.example/horses/7');
      }, 0);
    });
    const [report] = await until('the error report', async () => {
      const found = await reportsWhere((body) => String(body?.message).includes('Lost horse'));
      return found.length > 0 ? found : undefined;
    });
    assert.match(report.body.message, /Lost horse of \[email\] at \[url\]/);
    assert.ok(!JSON.stringify(report.body).includes('ada.lovelace'));
    assert.deepEqual(report.body.breadcrumbs, ['nav:/']);
    assert.equal(report.body.platform, 'desktop-linux');
  });

  test('the language menu lists every language and keeps the choice across a reload', async () => {
    const app_ = app.current();
    assert.equal(await buttonLabel(app_), 'Select language');
    const menu = await openMenu(app_);
    assert.equal(menu.header, 'Select Language');
    assert.deepEqual(menu.rows, ['English', 'Italiano', 'Deutsch', 'Français', 'Español', 'Nederlands', 'Português', 'Svenska', 'Polski', 'Norsk', 'Dansk']);
    assert.equal(menu.checked, 'English');
    await screenshot(app_, 'language-menu');
    await app_.execute(() => document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true })));

    await choose(app_, 'Deutsch');
    assert.equal(await buttonLabel(app_), 'Sprache auswählen');
    assert.equal((await openMenu(app_)).header, 'Sprache auswählen');

    await app_.refresh();
    await pageReady(app_);
    await until('German after the reload', async () => ((await buttonLabel(app_)) === 'Sprache auswählen' ? true : undefined));
    const reloaded = await openMenu(app_);
    assert.equal(reloaded.header, 'Sprache auswählen');
    assert.equal(reloaded.checked, 'Deutsch');
  });

  test('signed in, a choice is reported to the backend, refreshed once after a 401, and a 503 is reported', async () => {
    const app_ = app.current();
    await resetBackend();
    const { session } = await signInNatively(app_);
    await app_.refresh();
    await pageReady(app_);

    // Entering the signed-in area reports the language in use once per session.
    const allPatches = () => receivedRequests('/api/users/me/locale');
    const [entry] = await until('the locale sync of the signed-in area', async () => {
      const found = await allPatches();
      return found.length > 0 ? found : undefined;
    });
    assert.equal(entry.body.language, 'de');
    const patches = async () => (await allPatches()).slice(1);
    await choose(app_, 'Français');
    const [sent] = await until('the locale report', async () => {
      const found = await patches();
      return found.length > 0 ? found : undefined;
    });
    assert.equal(sent.method, 'PATCH');
    assert.equal(sent.status, 200);
    assert.equal(sent.body.language, 'fr');
    assert.equal(typeof sent.body.timeZone, 'string');
    assert.equal(sent.headers.authorization, `Bearer ${session.token}`);
    assert.equal(sent.headers['x-app-platform'], 'desktop-linux');
    assert.match(sent.headers['x-app-version'], /^\d+\.\d+\.\d+/);
    assert.match(sent.headers['x-correlation-id'], /^[0-9a-f-]{36}$/);
    await new Promise((r) => setTimeout(r, 500));
    assert.equal((await patches()).length, 1);

    await failNext({ path: '/api/users/me/locale', method: 'PATCH', status: 401 });
    await choose(app_, 'Italiano');
    const [refused, repeated] = await until('the repeated report', async () => {
      const found = (await patches()).slice(1);
      return found.length >= 2 ? found : undefined;
    });
    assert.equal(refused.status, 401);
    assert.equal(repeated.status, 200);
    assert.equal(repeated.body.language, 'it');
    assert.equal(repeated.headers['x-correlation-id'], refused.headers['x-correlation-id']);
    assert.notEqual(repeated.headers.authorization, refused.headers.authorization);
    assert.ok((await receivedRequests('/api/refresh-token')).length >= 1);

    await failNext({ path: '/api/users/me/locale', method: 'PATCH', status: 503 });
    await choose(app_, 'Dansk');
    const [report] = await until('the 503 report', async () => {
      const found = await reportsWhere((body) => body?.endpoint === 'PATCH /users/me/locale');
      return found.length > 0 ? found : undefined;
    });
    assert.equal(report.body.level, 'error');
    assert.equal(report.headers.authorization?.startsWith('Bearer '), true);
  });
});
