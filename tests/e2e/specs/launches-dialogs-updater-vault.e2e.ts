// Second launches, the self-updater and the vault, each against the built application.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import {
  chmodSync,
  copyFileSync,
  mkdirSync,
  readdirSync,
  readFileSync,
  readlinkSync,
  rmSync,
  statSync,
  writeFileSync,
} from 'node:fs';
import { createServer, type Server } from 'node:http';
import { dirname, join, resolve } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { closeApp, invoke, launchAgain as runSecondLaunch, launchApp, paths, type App } from '../harness/app.ts';

const appBinary = process.env.PELMORA_APP!;
const buildDir = process.env.PELMORA_BUILD_DIR ?? resolve(dirname(appBinary), '../..');
const sourceDir = resolve(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '../../..');
const token = 'ab'.repeat(32);

// Collects a native event's payloads in window.__heard[event].
async function collect(app: App, event: string) {
  const answer = await app.executeAsync((event: string, done: (r: unknown) => void) => {
    const w = window as any;
    w.__heard ??= {};
    w.__heard[event] = [];
    const handler = w.__PELMORA_IPC__.transformCallback((message: { payload: unknown }) => w.__heard[event].push(message.payload));
    w.__PELMORA_IPC__.invoke('plugin:event|listen', { event, handler }).then(
      () => done(true),
      (e: unknown) => done(String(e)),
    );
  }, event);
  assert.equal(answer, true);
}

const heard = (app: App, event: string) => app.execute((event: string) => (window as any).__heard?.[event] ?? [], event) as Promise<unknown[]>;


describe('second launch', () => {
  let app: App | undefined;
  before(async () => {
    app = await launchApp();
  });
  after(async () => closeApp(app));

  test('hands its pelmora:// argument to the running instance and ends', async () => {
    await collect(app!, 'deep-link');
    const link = `pelmora://shared-analysis?token=${token}`;
    assert.equal(await runSecondLaunch(['--flag', link, 'PELMORA://shared-analysis']), 0);
    await app!.waitUntil(async () => (await heard(app!, 'deep-link')).length > 0, { timeout: 15000 });
    assert.deepEqual(await heard(app!, 'deep-link'), [link]);
    // The running instance itself was launched without links.
    assert.deepEqual(await invoke(app!, 'plugin:deep-link|get_current'), { ok: true, value: null });
  });
});

// The application's processes of this run (the run's own runtime folder in their environment).
function appProcessesOfThisRun(): number[] {
  const runtime = `XDG_RUNTIME_DIR=${process.env.XDG_RUNTIME_DIR}`;
  const found: number[] = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (readlinkSync(`/proc/${entry}/exe`) !== resolve(appBinary)) continue;
      if (readFileSync(`/proc/${entry}/environ`, 'utf8').split('\0').includes(runtime)) found.push(Number(entry));
    } catch {
      // Gone meanwhile, or not ours to read.
    }
  }
  return found;
}

const parentOf = (pid: number) => Number(readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /s, '').split(' ')[1]);

describe('relaunch', () => {
  test('the relaunched process becomes the running instance', async () => {
    const app = await launchApp();
    let relaunched: number[] = [];
    // The session ends with the test whatever fails in it: the driver holds one at a time.
    try {
      const before = appProcessesOfThisRun();
      assert.equal(before.length, 1, 'the application started by the driver');
      // Processes the driver starts are its own; the relaunch is started by the application.
      const driver = parentOf(before[0]!);
      const relaunches = () =>
        appProcessesOfThisRun().filter((pid) => {
          try {
            return !before.includes(pid) && parentOf(pid) !== driver;
          } catch {
            return false;
          }
        });
      // The call answers before the process ends; the driver loses its browser with it.
      await app.execute(() => void (window as any).__PELMORA_IPC__.invoke('plugin:process|restart', {})).catch(() => {});
      // Spawning passes through a short-lived intermediate process; wait for the one that stays.
      for (let waited = 0; waited < 30000 && relaunches().length !== 1; waited += 200) {
        await new Promise((r) => setTimeout(r, 200));
      }
      relaunched = relaunches();
      assert.equal(relaunched.length, 1, 'one relaunched process');
      await new Promise((r) => setTimeout(r, 3000));
      // It is still running, and a later launch finds it and hands itself over.
      assert.deepEqual(relaunches(), relaunched);
      assert.equal(await runSecondLaunch([`pelmora://shared-analysis?token=${token}`]), 0);
    } finally {
      for (const pid of relaunched) process.kill(pid, 'SIGTERM');
      await closeApp(app);
    }
  });
});

describe('dialogs', () => {
  let app: App | undefined;
  before(async () => {
    app = await launchApp();
  });
  after(async () => closeApp(app));

  test('an open dialog waits for the user while the page is still served', async () => {
    await app!.execute(() => {
      const w = window as any;
      w.__dialog = 'pending';
      w.__PELMORA_IPC__.invoke('plugin:dialog|open', {
        options: { filters: [{ name: 'Videos', extensions: ['mp4', 'mov', 'avi', 'webm'] }] },
      }).then(
        (value: unknown) => (w.__dialog = { value }),
        (error: unknown) => (w.__dialog = { error: String(error) }),
      );
    });
    await new Promise((r) => setTimeout(r, 2000));
    assert.equal(await app!.execute(() => (window as any).__dialog), 'pending');
    assert.deepEqual(await invoke(app!, 'take_pending_native_crash'), { ok: true, value: null });
    assert.deepEqual(await invoke(app!, 'plugin:dialog|message', { message: 'x', kind: 'fatal' }), {
      ok: false,
      rejection: 'unknown message kind `fatal`: expected info, warning or error',
    });
  });
});

describe('updater', () => {
  // The update description lives at the build's endpoint (the site base URL, 127.0.0.1:7071 in
  // development builds); the release itself on a server that this file starts.
  const endpoint = 'http://127.0.0.1:7071';
  const folder = join(paths.root, 'updater');
  const copy = join(folder, 'bin', 'pelmora');
  const signingKey = join(sourceDir, 'manifest/updater/dev-minisign.key');
  const newBuild = Buffer.from(`#!/bin/sh\necho "pelmora 99.0.0"\n${'x'.repeat(200000)}\n`);
  let description: unknown = null;
  let ownEndpoint: Server | undefined;
  let standInOfThisRun = false;
  const unavailable = () =>
    !ownEndpoint && !standInOfThisRun ? `${endpoint} is held by a process outside this run` : false;
  let releases: Server | undefined;
  let app: App | undefined;

  function sign(bytes: Buffer) {
    const file = join(folder, `signed-${Date.now()}`);
    writeFileSync(file, bytes);
    execFileSync('minisign', ['-S', '-q', '-s', signingKey, '-m', file, '-x', `${file}.minisig`, '-t', 'pelmora 99.0.0'], {
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    return readFileSync(`${file}.minisig`).toString('base64');
  }

  let releaseRule: number | undefined;
  async function publish(signature: string, releaseUrl: string) {
    description = {
      version: '99.0.0',
      notes: 'End-to-end release',
      pub_date: '2026-12-01T10:00:00Z',
      platforms: { 'linux-x86_64': { url: releaseUrl, signature }, 'linux-aarch64': { url: releaseUrl, signature } },
    };
    if (!ownEndpoint) {
      // The stand-in backend of this run holds the port: it answers the checks through a rule. The
      // application checks for updates by itself as it starts, so the rule answers every check
      // until the next release replaces it.
      if (releaseRule !== undefined) await fetch(`${endpoint}/__control/rules/${releaseRule}`, { method: 'DELETE' });
      const rule = await fetch(`${endpoint}/__control/rules`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ path: '/updates/latest.json', method: 'GET', times: 1000, status: 200, body: description }),
      });
      assert.ok(rule.ok, `the stand-in refused the rule: ${rule.status}`);
      releaseRule = ((await rule.json()) as { id: number }).id;
    }
  }

  const listen = (server: Server, port: number) =>
    new Promise<void>((resolveListen, reject) => {
      server.once('error', reject);
      server.listen(port, '127.0.0.1', () => resolveListen());
    });

  const sha = (file: string) => createHash('sha256').update(readFileSync(file)).digest('hex');

  before(async () => {
    mkdirSync(dirname(copy), { recursive: true });
    copyFileSync(appBinary, copy);
    chmodSync(copy, 0o755);
    releases = createServer((_req, res) => {
      res.writeHead(200, { 'Content-Length': newBuild.length, 'Content-Type': 'application/octet-stream' });
      res.end(newBuild);
    });
    await listen(releases, 0);
    const candidate = createServer((_req, res) => {
      res.writeHead(200, { 'Content-Type': 'application/json' });
      res.end(JSON.stringify(description));
    });
    ownEndpoint = await listen(candidate, 7071).then(
      () => candidate,
      () => undefined,
    );
    // The port may belong to a server of this run (the stand-in backend), never to anything else.
    standInOfThisRun = Object.entries(process.env).some(
      ([name, url]) => name.startsWith('PELMORA_E2E_SERVER_') && url?.startsWith(endpoint),
    );
    if (!ownEndpoint && !standInOfThisRun) return;
    // A copy of the application, so that installing replaces the copy and not the build.
    app = await launchApp(copy);
  });
  after(async () => {
    await closeApp(app);
    releases?.close();
    ownEndpoint?.close();
    rmSync(folder, { recursive: true, force: true });
  });

  const releaseUrl = () => `http://127.0.0.1:${(releases!.address() as { port: number }).port}/pelmora`;

  test('a release with a tampered signature is refused and nothing is replaced', async (t) => {
    if (unavailable()) return t.skip(String(unavailable()));
    await publish(sign(Buffer.concat([newBuild, Buffer.from('tampered')])), releaseUrl());
    const before = sha(copy);
    const update = await invoke(app!, 'plugin:updater|check');
    assert.equal(update.ok, true, String(update.rejection));
    const { rid, version } = update.value as { rid: number; version: string };
    assert.equal(version, '99.0.0');
    assert.deepEqual(await invoke(app!, 'plugin:updater|download_and_install', { rid }), {
      ok: false,
      rejection: 'Update signature verification failed: the signature does not match the file',
    });
    assert.equal(sha(copy), before);
  });

  test('a signed release is found, verified with progress and installed in place', async (t) => {
    if (unavailable()) return t.skip(String(unavailable()));
    await publish(sign(newBuild), releaseUrl());
    const mode = statSync(copy).mode & 0o7777;
    const result = (await app!.executeAsync((done: (r: unknown) => void) => {
      const ipc = (window as any).__PELMORA_IPC__;
      const events: unknown[] = [];
      const channel = ipc.transformCallback((event: unknown) => events.push(event));
      ipc
        .invoke('plugin:updater|check', {})
        .then((update: { rid: number; currentVersion: string }) =>
          ipc.invoke('plugin:updater|download_and_install', { rid: update.rid, onEvent: `__CHANNEL__:${channel}` }).then(() => ({
            current: update.currentVersion,
            events,
          })),
        )
        .then(done, (e: unknown) => done({ failed: String(e) }));
    })) as { current?: string; events?: { event: string; data?: { contentLength?: number; chunkLength?: number } }[]; failed?: string };
    assert.equal(result.failed, undefined, result.failed);
    assert.notEqual(result.current, '99.0.0');
    const events = result.events!;
    assert.deepEqual(events[0], { event: 'Started', data: { contentLength: newBuild.length } });
    assert.deepEqual(events.at(-1), { event: 'Finished' });
    const received = events.slice(1, -1).reduce((sum, e) => sum + (e.data?.chunkLength ?? 0), 0);
    assert.equal(received, newBuild.length);
    assert.deepEqual(readFileSync(copy), newBuild);
    assert.equal(statSync(copy).mode & 0o7777, mode);
  });
});

describe('vault', () => {
  // Not the interface's own legacy snapshot, which the page migrates (and empties) as it starts.
  const snapshot = join(paths.appData, 'vault-e2e.hold');
  const salt = join(paths.appData, 'salt.txt');
  const tokens = JSON.stringify({ token: 'e2e-access', refreshToken: 'e2e-refresh', userId: 'u1', email: 'demo@pelmora.test' });
  let app: App | undefined;

  before(async () => {
    // A snapshot as an earlier version left it, sealed with this build's vault password.
    execFileSync(join(buildDir, 'native/plugins/vault/pelmora-vault-seal'), [salt, snapshot, 'pelmora-auth', 'tokens', tokens]);
    app = await launchApp();
  });
  after(async () => closeApp(app));

  test('the page reads the legacy record and removes it for good', async () => {
    const call = (command: string, args: object = {}) => invoke(app!, `plugin:vault|${command}`, { snapshotPath: snapshot, ...args });
    assert.deepEqual(await call('initialize'), { ok: true, value: null });
    assert.deepEqual(await call('load_client', { client: 'pelmora-auth' }), { ok: true, value: null });
    const record = await call('get_store_record', { client: 'pelmora-auth', key: 'tokens' });
    assert.equal(Buffer.from(String(record.value), 'base64').toString(), tokens);
    assert.equal((await call('remove_store_record', { client: 'pelmora-auth', key: 'tokens' })).ok, true);
    assert.deepEqual(await call('save'), { ok: true, value: null });
    assert.equal(readFileSync(snapshot).includes('e2e-refresh'), false);

    app = await (async () => {
      await closeApp(app);
      return launchApp();
    })();
    assert.deepEqual(await call('initialize'), { ok: true, value: null });
    assert.deepEqual(await call('load_client', { client: 'pelmora-auth' }), { ok: true, value: null });
    assert.deepEqual(await call('get_store_record', { client: 'pelmora-auth', key: 'tokens' }), { ok: true, value: null });
  });

  test('a snapshot that does not open is refused and left as it is', async () => {
    const other = join(paths.appData, 'damaged.hold');
    writeFileSync(other, 'PLMVLT01 not sealed');
    assert.deepEqual(await invoke(app!, 'plugin:vault|initialize', { snapshotPath: other }), {
      ok: false,
      rejection: `Vault snapshot ${other} cannot be read, not a vault snapshot; it was left as it is`,
    });
    assert.equal(readFileSync(other, 'utf8'), 'PLMVLT01 not sealed');
  });
});
