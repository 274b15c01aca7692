#!/usr/bin/env node
// Runs the end-to-end specs (specs/*.e2e.ts): starts Xvfb, WebKitWebDriver and the servers of
// servers.mjs with fresh XDG folders, then the specs one file at a time under Node's test runner.
//
//   node run.mjs [spec files...]
// Environment: PELMORA_APP (the built binary; default ../../build/native/app/pelmora),
// PELMORA_TEST_RESULTS (folder for e2e.xml, JUnit), PELMORA_E2E_KEEP=1 keeps the temporary folder.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import servers from './servers.mjs';
import { freePort, reportEndedProcesses, start, stopAll, waitForUrl } from './harness/processes.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const app = resolve(process.env.PELMORA_APP ?? join(here, '../../build/native/app/pelmora'));
if (!existsSync(app)) {
  console.error(`e2e: the application is not built: ${app}`);
  process.exit(1);
}

const root = mkdtempSync(join(tmpdir(), 'pelmora-e2e-'));
const logDir = join(root, 'logs');
mkdirSync(logDir);
const xdg = {};
for (const [name, folder] of [
  ['HOME', 'home'],
  ['XDG_DATA_HOME', 'home/.local/share'],
  ['XDG_CONFIG_HOME', 'home/.config'],
  ['XDG_CACHE_HOME', 'home/.cache'],
  ['XDG_STATE_HOME', 'home/.local/state'],
  ['XDG_RUNTIME_DIR', 'runtime'],
]) {
  xdg[name] = join(root, folder);
  mkdirSync(xdg[name], { recursive: true, mode: 0o700 });
}

// The user's browser for this run: the default handler of http and https addresses is a recorder
// that notes each address the application opens (one a line); harness/browser.ts opens them in a
// second browser of the test run, so that pages and redirects run for real.
const openedUrls = join(root, 'opened-urls.txt');
const recorder = join(root, 'bin', 'record-url');
mkdirSync(dirname(recorder), { recursive: true });
writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedUrls}'\n`, { mode: 0o755 });
mkdirSync(join(xdg.XDG_DATA_HOME, 'applications'), { recursive: true });
writeFileSync(
  join(xdg.XDG_DATA_HOME, 'applications', 'pelmora-e2e-browser.desktop'),
  `[Desktop Entry]\nType=Application\nName=Recorded browser\nExec=${recorder} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\nNoDisplay=true\n`,
);
writeFileSync(
  join(xdg.XDG_CONFIG_HOME, 'mimeapps.list'),
  '[Default Applications]\nx-scheme-handler/http=pelmora-e2e-browser.desktop\nx-scheme-handler/https=pelmora-e2e-browser.desktop\n',
);

let status = 1;
// Process groups that live for the whole run (the session bus and its keyring), ended before the
// run's folder goes.
const groups = [];
const endGroups = () => {
  for (const pid of groups.splice(0)) {
    try { process.kill(-pid, 'SIGTERM'); } catch {}
  }
};
const cleanup = () => {
  stopAll();
  endGroups();
  // Services that the bus started (the document portal) may leave a FUSE mount in the runtime folder.
  spawnSync('fusermount', ['-u', '-z', join(xdg.XDG_RUNTIME_DIR, 'doc')], { stdio: 'ignore' });
  if (process.env.PELMORA_E2E_KEEP !== '1') {
    try {
      rmSync(root, { recursive: true, force: true });
    } catch (error) {
      console.log(`e2e: could not remove ${root}: ${error.message}`);
    }
  } else console.log(`e2e: kept ${root}`);
};
process.on('SIGINT', () => { cleanup(); process.exit(130); });
process.on('SIGTERM', () => { cleanup(); process.exit(143); });

try {
  // Xvfb picks a free display number itself and writes it to the given descriptor.
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    detached: true,
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = await new Promise((resolveDisplay, reject) => {
    let text = '';
    xvfb.stdio[3].on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolveDisplay(`:${text.trim()}`);
    });
    xvfb.on('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    setTimeout(() => reject(new Error('Xvfb did not start')), 20000);
  });
  process.on('exit', () => { try { process.kill(-xvfb.pid, 'SIGTERM'); } catch {} });

  const env = {
    ...process.env,
    ...xdg,
    DISPLAY: display,
    GDK_BACKEND: 'x11',
    NO_AT_BRIDGE: '1',
    LIBGL_ALWAYS_SOFTWARE: '1',
  };
  delete env.WAYLAND_DISPLAY;
  delete env.DBUS_SESSION_BUS_ADDRESS;

  // A private session bus with an unlocked keyring of its own: the sign-in record lives in the
  // Secret Service, and a locked or missing one would wait for an unlock prompt.
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { env, detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  groups.push(bus.pid);
  env.DBUS_SESSION_BUS_ADDRESS = await new Promise((resolveAddress, reject) => {
    let text = '';
    bus.stdout.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolveAddress(text.trim());
    });
    bus.on('exit', (code) => reject(new Error(`dbus-daemon ended (${code})`)));
    setTimeout(() => reject(new Error('dbus-daemon did not start')), 20000);
  });
  const keyring = spawn('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'], { env, detached: true, stdio: ['pipe', 'ignore', 'ignore'] });
  groups.push(keyring.pid);
  keyring.stdin.end('pelmora-e2e');

  for (const server of servers) {
    const cwd = server.cwd instanceof URL ? fileURLToPath(server.cwd) : server.cwd;
    start(server.name, server.command, server.args ?? [], { cwd, env: { ...env, ...server.env }, logDir });
    await waitForUrl(server.ready);
    env[`PELMORA_E2E_SERVER_${server.name.toUpperCase().replace(/-/g, '_')}`] = server.ready;
  }

  const driverPort = await freePort();
  const driver = start('webkitwebdriver', 'WebKitWebDriver', [`--port=${driverPort}`, '--host=127.0.0.1'], { env, logDir });
  await waitForUrl(`http://127.0.0.1:${driverPort}/status`);
  // A driver holds one session at a time: the browser of harness/browser.ts has its own.
  const browserDriverPort = await freePort();
  start('browser-webdriver', 'WebKitWebDriver', [`--port=${browserDriverPort}`, '--host=127.0.0.1'], { env, logDir });
  await waitForUrl(`http://127.0.0.1:${browserDriverPort}/status`);

  const specs = process.argv.slice(2).length
    ? process.argv.slice(2).map((s) => resolve(s))
    : readdirSync(join(here, 'specs')).filter((f) => f.endsWith('.e2e.ts')).sort().map((f) => join(here, 'specs', f));

  const reporters = ['--test-reporter=spec', '--test-reporter-destination=stdout'];
  if (process.env.PELMORA_TEST_RESULTS) {
    mkdirSync(process.env.PELMORA_TEST_RESULTS, { recursive: true });
    reporters.push('--test-reporter=junit', `--test-reporter-destination=${join(process.env.PELMORA_TEST_RESULTS, 'e2e.xml')}`);
  }
  const run = spawnSync(
    process.execPath,
    ['--import', 'tsx', '--test', '--test-concurrency=1', '--test-timeout=300000', ...reporters, ...specs],
    {
      cwd: here,
      stdio: 'inherit',
      env: {
        ...env,
        PELMORA_APP: app,
        PELMORA_E2E_DRIVER_PORT: String(driverPort),
        PELMORA_E2E_DRIVER_PID: String(driver.pid),
        PELMORA_E2E_BROWSER_DRIVER_PORT: String(browserDriverPort),
        PELMORA_E2E_ROOT: root,
        PELMORA_E2E_OPENED_URLS: openedUrls,
        PELMORA_E2E_IDENTIFIER: process.env.PELMORA_E2E_IDENTIFIER ?? 'com.tandivo.pelmora',
      },
      timeout: 40 * 60 * 1000,
    },
  );
  status = run.status ?? 1;
  if (status !== 0) {
    console.log(`e2e: logs of the run's processes are in ${logDir} (PELMORA_E2E_KEEP=1 keeps them)`);
    reportEndedProcesses(logDir);
  }
} catch (error) {
  console.error(`e2e: ${error.stack ?? error}`);
} finally {
  cleanup();
}
process.exit(status);
