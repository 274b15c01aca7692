import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createServer, type Server } from 'node:http';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { type App, screenshot, useApp } from '../harness/app.ts';
import { backend, demoSignIn, failNext, lastSeen, removeRule, requestsSince, resetBackend, signInNatively, until } from '../harness/backend.ts';
import { clickOn, pressKey } from '../harness/input.ts';
import { openPage } from '../harness/page.ts';

// The update offer, the minimum-version block and the performance timings in the real window,
// against the stand-in: it plays the update feed and the health answer through control rules.

const sourceDir = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../../..');
const signingKey = join(sourceDir, 'manifest/updater/dev-minisign.key');
const release = Buffer.from(`#!/bin/sh\necho "pelmora 99.0.0"\n${'x'.repeat(100_000)}\n`);

// A signature by the development key over other bytes than the ones served: a tampered release.
function tamperedSignature(): string {
  const folder = mkdtempSync(join(tmpdir(), 'pelmora-release-'));
  try {
    const file = join(folder, 'pelmora');
    writeFileSync(file, Buffer.concat([release, Buffer.from('tampered')]));
    execFileSync('minisign', ['-S', '-q', '-s', signingKey, '-m', file, '-x', `${file}.minisig`, '-t', 'pelmora 99.0.0'], {
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    return readFileSync(`${file}.minisig`).toString('base64');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const pageText = (app: App) => app.execute(() => document.body.innerText) as Promise<string>;
const untilText = (app: App, text: string, limitMs = 30_000) =>
  until(`"${text}" on screen`, async () => ((await pageText(app)).includes(text) ? true : undefined), limitMs);
// The start's splash lies above everything until the first screen claims it.
const untilSplashGone = (app: App) =>
  until('the splash to go', async () => ((await app.execute(() => !document.getElementById('app-splash'))) ? true : undefined));

describe('updates and timings', () => {
  const app = useApp();
  let releases: Server | undefined;

  before(async () => {
    await resetBackend();
    releases = createServer((_request, response) => {
      response.writeHead(200, { 'Content-Length': release.length, 'Content-Type': 'application/octet-stream' });
      response.end(release);
    });
    await new Promise<void>((ready) => releases!.listen(0, '127.0.0.1', ready));
  });
  after(() => releases?.close());

  test('a published release is offered, and a release whose signature does not match is refused', async () => {
    const port = (releases!.address() as { port: number }).port;
    const url = `http://127.0.0.1:${port}/pelmora`;
    const signature = tamperedSignature();
    // The check of the reloaded page reads it; the start's own check may come late enough to take
    // the first use, so there are two, and what is left is removed after the reload.
    const feed = await failNext({
      path: '/updates/latest.json',
      method: 'GET',
      times: 2,
      status: 200,
      body: {
        version: '99.0.0',
        notes: 'Faster uploads and a clearer result page',
        pub_date: '2026-12-01T10:00:00Z',
        platforms: { 'linux-x86_64': { url, signature }, 'linux-aarch64': { url, signature } },
      },
    });
    await openPage(app.current(), '/');
    await untilText(app.current(), 'Update Available');
    await removeRule(feed.id).catch(() => {});
    const text = await pageText(app.current());
    assert.match(text, /Version 99\.0\.0 is ready to install\s+Faster uploads and a clearer result page/);
    await untilSplashGone(app.current());
    await screenshot(app.current(), 'update-available-toast');

    await clickOn(app.current(), '[data-sonner-toast] button[data-button]:not([data-cancel])');
    await untilText(app.current(), 'Update Failed');
    assert.match(await pageText(app.current()), /Update signature verification failed: the signature does not match the file/);
  });

  test('a version below the backend\'s minimum is blocked by a dialog that Escape does not close', async () => {
    const rule = await failNext({
      path: '/api/health',
      method: 'GET',
      times: 500,
      status: 200,
      body: { status: 'healthy', minClientVersion: '9.0.0', time: new Date().toISOString() },
    });
    try {
      await openPage(app.current(), '/');
      await untilText(app.current(), 'Update Required');
      await untilSplashGone(app.current());
      const dialog = (await app.current().execute(() => {
        const element = document.querySelector('[data-testid="force-update-dialog"]');
        return element && { role: element.getAttribute('role'), text: (element as HTMLElement).innerText };
      })) as { role: string; text: string } | null;
      assert.equal(dialog?.role, 'dialog');
      assert.match(dialog!.text, /This version of Pelmora is no longer supported\. Please update to continue\./);
      assert.match(dialog!.text, /Required version: 9\.0\.0/);
      assert.match(dialog!.text, /Install Update/);
      pressKey('Escape');
      await new Promise((r) => setTimeout(r, 700));
      assert.match(await pageText(app.current()), /Update Required/);
    } finally {
      await removeRule(rule.id).catch(() => {});
    }
  });

  test('the timings of launch, first screen and route changes reach the stand-in, identifiers masked', async () => {
    const seen = await lastSeen('/api/telemetry/client');
    const session = await demoSignIn();
    const horses = (await backend('/api/horses', { token: session.token })) as { horseId: string }[];
    const horseId = horses[0]!.horseId;
    await signInNatively(app.current());
    await openPage(app.current(), '/app');
    await until('the signed-in area', async () =>
      (await app.current().execute(() => document.querySelector('[data-slot="app-topbar"]') !== null)) ? true : undefined,
    );
    for (const path of ['/app/settings', `/app/horses/${horseId}`, '/app/horses']) {
      await app.current().execute((p: string) => (window as any).__pelmoraNavigate(p), path);
      await until(`${path} to open`, async () =>
        (await app.current().execute((p: string) => location.pathname === p, path)) ? true : undefined,
      );
    }
    // The batch goes out at the next scheduled flush, at most 15 s later.
    const requests = await until(
      'a telemetry batch with route timings',
      async () => {
        const found = await requestsSince('/api/telemetry/client', seen);
        const events = found.flatMap((r) => r.body.events as { name: string }[]);
        return events.some((e) => e.name === 'route_transition_ms') ? found : undefined;
      },
      40_000,
      500,
    );
    const [first] = requests;
    assert.equal(first.method, 'POST');
    assert.equal(first.status, 202);
    assert.match(first.headers.authorization, /^Bearer /);
    assert.equal(first.headers['content-type'], 'application/json');
    assert.ok(first.headers['x-correlation-id']);
    assert.equal(first.headers['x-app-version'], undefined);
    assert.equal(first.body.platform, 'desktop-linux');
    assert.equal(typeof first.body.release, 'string');

    const events = requests.flatMap((r) => r.body.events) as { name: string; value: number; route?: string; networkClass: string }[];
    const names = new Set(events.map((e) => e.name));
    assert.ok(names.has('app_launch_cold_ms') || names.has('app_launch_warm_ms'), [...names].join());
    assert.ok(names.has('first_usable_screen_ms'), [...names].join());
    const routes = events.filter((e) => e.name === 'route_transition_ms').map((e) => e.route);
    assert.ok(routes.includes('/app/horses/:id'), routes.join());
    assert.ok(!routes.some((route) => route?.includes(horseId.toLowerCase())), routes.join());
    for (const event of events) {
      assert.ok(Number.isFinite(event.value) && event.value >= 0);
      assert.equal(event.networkClass, 'unknown');
    }
  });
});
