#!/usr/bin/env node
// Runs the end-to-end tests (specs/*.e2e.ts): starts Xvfb and the servers of servers.mjs with fresh
// XDG folders, then each test file on its own under Node's test runner, with a session bus, a
// keyring and WebKitWebDriver of its own. Whatever a file leaves running when it ends (passed,
// failed or stopped at the time limit) is ended before the next one starts, so that a failure is
// counted once, in the file where it happened. In a whole run a failed file is run once more.
//
//   node run.mjs [test files...]
// Environment: PELMORA_APP (the built binary; default ../../build/native/app/pelmora),
// PELMORA_TEST_RESULTS (folder for the JUnit files, one per test file), PELMORA_E2E_KEEP=1 keeps
// the temporary folder.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

import servers from './servers.mjs';
import { endProcesses, freePort, processesOf, reportCores, reportEndedProcesses, start, stopAll, waitForUrl } from './harness/processes.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const app = resolve(process.env.PELMORA_APP ?? join(here, '../../build/native/app/pelmora'));
if (!existsSync(app)) {
  console.error(`e2e: the application is not built: ${app}`);
  process.exit(1);
}

// Node's test runner gives each file this long; a file that runs longer is stopped there. Files
// are kept well below it (a third at most on a quiet machine), so that a busy machine does not
// reach it.
const FILE_LIMIT_MS = 300_000;
const SLOW_FILE_MS = FILE_LIMIT_MS / 3;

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
// second browser of the test run, so that pages and redirects run for real. It is also the viewer of
// documents and pictures, so that a file the application hands to the system is noted as well.
const openedUrls = join(root, 'opened-urls.txt');
const VIEWED_TYPES = ['application/pdf', 'image/png', 'image/jpeg', 'image/webp'];
const recorder = join(root, 'bin', 'record-url');
mkdirSync(dirname(recorder), { recursive: true });
writeFileSync(recorder, `#!/bin/sh\nprintf '%s\\n' "$1" >> '${openedUrls}'\n`, { mode: 0o755 });
mkdirSync(join(xdg.XDG_DATA_HOME, 'applications'), { recursive: true });
writeFileSync(
  join(xdg.XDG_DATA_HOME, 'applications', 'pelmora-e2e-browser.desktop'),
  `[Desktop Entry]\nType=Application\nName=Recorded browser\nExec=${recorder} %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;${VIEWED_TYPES.join(';')};\nNoDisplay=true\n`,
);
writeFileSync(
  join(xdg.XDG_CONFIG_HOME, 'mimeapps.list'),
  `[Default Applications]\n${['x-scheme-handler/http', 'x-scheme-handler/https', ...VIEWED_TYPES].map((type) => `${type}=pelmora-e2e-browser.desktop\n`).join('')}`,
);

// Every process started for a test file carries this mark (with the file's number) in its
// environment: the application that the driver starts, and whatever the test or the application
// start in turn, even outside the process groups that the run knows.
const markOf = (number) => `PELMORA_E2E_FILE=${root}#${number}`;
let current = null; // {groups, entry} of the file that runs

const endCurrentFile = async () => {
  if (current) await endProcesses(current);
  current = null;
  // Services that a session bus started (the document portal) may leave a FUSE mount in the runtime folder.
  await run('fusermount', ['-u', '-z', join(xdg.XDG_RUNTIME_DIR, 'doc')]);
};
const cleanup = async () => {
  await endCurrentFile();
  stopAll();
  if (process.env.PELMORA_E2E_KEEP !== '1') {
    try {
      rmSync(root, { recursive: true, force: true });
    } catch (error) {
      console.log(`e2e: could not remove ${root}: ${error.message}`);
    }
  } else console.log(`e2e: kept ${root}`);
};
let stopping = false;
for (const [name, code] of [['SIGINT', 130], ['SIGTERM', 143]]) {
  process.on(name, () => {
    if (stopping) return;
    stopping = true;
    void cleanup().finally(() => process.exit(code));
  });
}

// Runs a command to its end, quietly; answers its exit code (null when it could not start).
function run(command, args, options = {}) {
  return new Promise((resolveCode) => {
    const child = spawn(command, args, { stdio: 'ignore', ...options });
    child.on('error', () => resolveCode(null));
    child.on('exit', (code) => resolveCode(code));
  });
}

// Reads the first line that a child writes to `stream`.
function firstLine(child, stream, what) {
  return new Promise((resolveLine, reject) => {
    let text = '';
    stream.on('data', (chunk) => {
      text += chunk;
      if (text.includes('\n')) resolveLine(text.trim());
    });
    child.on('exit', (code) => reject(new Error(`${what} ended (${code})`)));
    setTimeout(() => reject(new Error(`${what} did not start`)), 20000);
  });
}

// A private session bus with an unlocked keyring of its own for one test file: the sign-in record
// lives in the Secret Service, and a locked or missing one would wait for an unlock prompt. The
// keyring starts empty, so that no file finds the sign-in of the one before.
async function startSessionBus(env) {
  rmSync(join(xdg.XDG_DATA_HOME, 'keyrings'), { recursive: true, force: true });
  const bus = spawn('dbus-daemon', ['--session', '--nofork', '--print-address=1'], { env, detached: true, stdio: ['ignore', 'pipe', 'ignore'] });
  const address = await firstLine(bus, bus.stdout, 'dbus-daemon');
  bus.stdout.destroy();
  const keyring = spawn('gnome-keyring-daemon', ['--foreground', '--unlock', '--components=secrets'], {
    env: { ...env, DBUS_SESSION_BUS_ADDRESS: address },
    detached: true,
    stdio: ['pipe', 'ignore', 'ignore'],
  });
  keyring.stdin.end('pelmora-e2e');
  return { address, groups: [bus.pid, keyring.pid] };
}

// The JUnit file of one test file. A file that ended without writing one whole (stopped from
// outside, crashed) gets one failed case of its own.
function junitOf(file, name, outcome) {
  const text = existsSync(file) ? readFileSync(file, 'utf8') : '';
  if (text.includes('</testsuites>')) return;
  const escape = (value) => value.replace(/[<>&"]/g, (c) => ({ '<': '&lt;', '>': '&gt;', '&': '&amp;', '"': '&quot;' })[c]);
  const message = escape(`the test file ended without results (${outcome})`);
  writeFileSync(
    file,
    `<?xml version="1.0" encoding="utf-8"?>\n<testsuites>\n\t<testcase name="${escape(name)}" time="0" classname="e2e" failure="${message}">\n\t\t<failure message="${message}"/>\n\t</testcase>\n</testsuites>\n`,
  );
}

// One test file from a clean start to a clean end; answers whether it passed and how long it took.
// A second attempt (`again`) keeps logs of its own and replaces the first attempt's results.
async function runTestFile(testFile, number, shared, again = false) {
  const name = relative(here, testFile);
  const base = `${String(number).padStart(2, '0')}-${basename(testFile, '.e2e.ts')}`;
  const prefix = again ? `${base}.again` : base;
  const mark = markOf(number);
  const env = { ...shared, [mark.slice(0, mark.indexOf('='))]: mark.slice(mark.indexOf('=') + 1) };
  const startedAt = Date.now();
  writeFileSync(openedUrls, '');
  for (const server of servers) {
    if (server.reset) await fetch(server.reset, { method: 'POST' }).catch((error) => console.log(`e2e: ${server.name} not reset: ${error.message}`));
  }

  const bus = await startSessionBus(env);
  current = { groups: [...bus.groups], entry: mark };
  env.DBUS_SESSION_BUS_ADDRESS = bus.address;
  const driverPort = await freePort();
  // The application starts in a folder of its own with core dumps allowed, so that a crash leaves
  // its core where the run finds it (as long as the system writes cores into the working folder).
  const cores = join(root, 'cores', prefix);
  mkdirSync(cores, { recursive: true });
  const driver = start(
    `${prefix}.webkitwebdriver`,
    'bash',
    ['-c', 'ulimit -c unlimited 2>/dev/null; exec WebKitWebDriver "$@"', 'WebKitWebDriver', `--port=${driverPort}`, '--host=127.0.0.1'],
    { cwd: cores, env, logDir, own: true },
  );
  // A driver holds one session at a time: the browser of harness/browser.ts has its own.
  const browserDriverPort = await freePort();
  const browserDriver = start(`${prefix}.browser-webdriver`, 'WebKitWebDriver', [`--port=${browserDriverPort}`, '--host=127.0.0.1'], { env, logDir, own: true });
  current.groups.push(driver.pid, browserDriver.pid);
  await waitForUrl(`http://127.0.0.1:${driverPort}/status`);
  await waitForUrl(`http://127.0.0.1:${browserDriverPort}/status`);

  const junit = join(process.env.PELMORA_TEST_RESULTS ?? join(root, 'results'), `e2e-${base}.xml`);
  mkdirSync(dirname(junit), { recursive: true });
  const child = spawn(
    process.execPath,
    [
      '--import', 'tsx', '--test', `--test-timeout=${FILE_LIMIT_MS}`,
      '--test-reporter=spec', '--test-reporter-destination=stdout',
      '--test-reporter=junit', `--test-reporter-destination=${junit}`,
      testFile,
    ],
    {
      cwd: here,
      stdio: 'inherit',
      detached: true,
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
    },
  );
  current.groups.push(child.pid);
  // The test runner stops the file at its limit; this stops the runner itself should it hang.
  const outcome = await new Promise((resolveOutcome) => {
    const guard = setTimeout(() => {
      resolveOutcome(`no end after ${(FILE_LIMIT_MS + 60_000) / 1000} s`);
      try { process.kill(-child.pid, 'SIGKILL'); } catch {}
    }, FILE_LIMIT_MS + 60_000);
    child.on('exit', (code, signal) => {
      clearTimeout(guard);
      resolveOutcome(code === 0 ? 'passed' : `exit ${code ?? signal}`);
    });
  });
  const seconds = Math.round((Date.now() - startedAt) / 1000);

  // What the file itself should have ended: its application and whatever the test started. The
  // drivers, the bus with the services it started and the keyring are the run's to end. An
  // application that is still closing is given a moment.
  const own = new Set([driver.pid, browserDriver.pid]);
  const leftOver = () => processesOf({ entry: mark }).filter(({ pid }) => !own.has(pid) && !inGroups(pid, bus.groups));
  for (let waited = 0; leftOver().length > 0 && waited < 3000; waited += 200) await new Promise((r) => setTimeout(r, 200));
  const left = leftOver();
  if (left.length > 0) console.log(`e2e: ${name} left running: ${left.map((p) => `${p.name} (${p.pid})`).join(', ')}; ending them`);
  await endCurrentFile();

  junitOf(junit, name, outcome);
  const passed = outcome === 'passed';
  const slow = seconds * 1000 > SLOW_FILE_MS ? `, over a third of the ${FILE_LIMIT_MS / 1000} s limit` : '';
  console.log(`e2e: ${name} ${passed ? 'passed' : `failed (${outcome})`} in ${seconds} s${slow}`);
  if (!passed) reportEndedProcesses(logDir, prefix);
  reportCores(cores, app);
  return { name, passed, seconds };
}

// Whether `pid` belongs to one of the process groups `groups`.
function inGroups(pid, groups) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return groups.includes(Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[2]));
  } catch {
    return false;
  }
}

let status = 1;
const runStartedAt = Date.now();
try {
  // Xvfb picks a free display number itself and writes it to the given descriptor.
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'], {
    detached: true,
    stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
  });
  const display = `:${await firstLine(xvfb, xvfb.stdio[3], 'Xvfb')}`;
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

  for (const server of servers) {
    // A server of another run (or one that a killed run left) on the same port would answer for
    // this one, and the two runs would change each other's data.
    if (await fetch(server.ready, { signal: AbortSignal.timeout(2000) }).then(() => true, () => false)) {
      throw new Error(`${server.ready} answers before ${server.name} started: another process holds its port`);
    }
    const cwd = server.cwd instanceof URL ? fileURLToPath(server.cwd) : server.cwd;
    start(server.name, server.command, server.args ?? [], { cwd, env: { ...env, ...server.env }, logDir });
    await waitForUrl(server.ready);
    env[`PELMORA_E2E_SERVER_${server.name.toUpperCase().replace(/-/g, '_')}`] = server.ready;
  }

  const named = process.argv.slice(2).length > 0;
  const testFiles = named
    ? process.argv.slice(2).map((s) => resolve(s))
    : readdirSync(join(here, 'specs')).filter((f) => f.endsWith('.e2e.ts')).sort().map((f) => join(here, 'specs', f));

  // In a whole run, a file that fails is run once more from a clean start: one that fails twice
  // counts as failed, one that passes the second time is named as flaky at the end, with the first
  // attempt's output and logs kept. Files named on the command line run once.
  const results = [];
  for (const [index, testFile] of testFiles.entries()) {
    if (stopping) break;
    let result = await runTestFile(testFile, index + 1, env);
    if (!result.passed && !stopping && !named) {
      console.log(`e2e: ${result.name} is run once more`);
      result = { ...(await runTestFile(testFile, index + 1, env, true)), retried: true };
    }
    results.push(result);
  }
  const failed = results.filter((r) => !r.passed);
  const flaky = results.filter((r) => r.passed && r.retried);
  const minutes = ((Date.now() - runStartedAt) / 60_000).toFixed(1);
  console.log(`\ne2e: ${results.length} files in ${minutes} min: ${results.length - failed.length} passed, ${failed.length} failed`);
  for (const r of failed) console.log(`e2e: failed: ${r.name}`);
  for (const r of flaky) console.log(`e2e: flaky (failed, then passed when run once more): ${r.name}`);
  for (const r of [...results].sort((a, b) => b.seconds - a.seconds).slice(0, 5)) console.log(`e2e: slowest: ${r.name} ${r.seconds} s`);
  if (failed.length) console.log(`e2e: logs of the run's processes are in ${logDir} (PELMORA_E2E_KEEP=1 keeps them)`);
  status = failed.length === 0 && results.length > 0 ? 0 : 1;
} catch (error) {
  console.error(`e2e: ${error.stack ?? error}`);
} finally {
  await cleanup();
}
process.exit(status);
