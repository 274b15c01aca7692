// The application under test: one WebDriver session is one run of the built binary (the driver
// starts it with --automation and ends it with the session).
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, afterEach, before } from 'node:test';
import { remote } from 'webdriverio';

export type App = WebdriverIO.Browser;

const screenshots = join(import.meta.dirname ?? new URL('.', import.meta.url).pathname, '..', 'screenshots');

export const paths = {
  root: process.env.PELMORA_E2E_ROOT!,
  home: process.env.HOME!,
  // The application's data folder ($APPDATA) of this run.
  appData: join(process.env.XDG_DATA_HOME!, process.env.PELMORA_E2E_IDENTIFIER!),
};

// The guided tour opens by itself, and holds the window, on a profile's first visit to the
// application's pages. Test files that are not about it start with it seen, as the application
// itself records it in its preferences file (keys written before are kept).
function markGuideSeen() {
  const file = join(paths.appData, 'app-preferences.json');
  const stored = existsSync(file) ? JSON.parse(readFileSync(file, 'utf8')) : {};
  mkdirSync(paths.appData, { recursive: true, mode: 0o700 });
  writeFileSync(file, JSON.stringify({ ...stored, hasSeenGuide: true }, null, 2));
}

// Starts the built application, or another binary of it (an updated copy). `firstUse` leaves the
// guided tour unseen.
export async function launchApp(binary = process.env.PELMORA_APP!, { firstUse = false } = {}): Promise<App> {
  if (!firstUse) markGuideSeen();
  const app = await remote({
    hostname: '127.0.0.1',
    port: Number(process.env.PELMORA_E2E_DRIVER_PORT),
    path: '/',
    logLevel: 'warn',
    connectionRetryTimeout: 120000,
    capabilities: {
      // @ts-expect-error the driver's own capability
      'webkitgtk:browserOptions': { binary, args: ['--automation'] },
    },
  });
  await app.waitUntil(
    async () => app.execute(() => document.readyState === 'complete' && typeof (window as any).__PELMORA_IPC__ === 'object'),
    { timeout: 30000, timeoutMsg: 'the page did not boot' },
  );
  return app;
}

// Answers what `promise` resolves with, or undefined once `ms` have passed without it.
function within<T>(ms: number, promise: Promise<T>): Promise<T | undefined> {
  let timer: NodeJS.Timeout | undefined;
  const late = new Promise<undefined>((resolve) => (timer = setTimeout(resolve, ms)));
  return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Ends the session and with it the application. A driver that waits on a window which no longer
// draws (a screenshot is taken from the next picture) would keep the session, and the driver's
// one session, for good: then the application is ended, which ends the session's pending
// commands, and the session is closed again.
export async function closeApp(app: App | undefined) {
  if (!app) return;
  if (await within(20_000, app.deleteSession().then(() => true, () => true))) return;
  console.log('e2e: the driver did not end its session; ending the application it started');
  spawnSync('pkill', ['-KILL', '-P', process.env.PELMORA_E2E_DRIVER_PID!], { stdio: 'ignore' });
  await within(20_000, app.deleteSession().catch(() => {}));
}

// Calls a command through the page's bridge; answers {ok, value} or {ok: false, rejection} (an "error" key would read as a WebDriver error).
export async function invoke(app: App, cmd: string, args: unknown = {}) {
  return app.executeAsync(
    (cmd: string, args: unknown, done: (r: unknown) => void) => {
      (window as any).__PELMORA_IPC__.invoke(cmd, args).then(
        (value: unknown) => done({ ok: true, value }),
        (error: unknown) => done({ ok: false, rejection: error }),
      );
    },
    cmd,
    args,
  ) as Promise<{ ok: boolean; value?: unknown; rejection?: unknown }>;
}

export async function screenshot(app: App | undefined, name: string) {
  if (!app) return;
  mkdirSync(screenshots, { recursive: true });
  const file = join(screenshots, `${name.replace(/[^A-Za-z0-9_.-]+/g, '_')}.png`);
  // The picture is the window's last drawn one: the page's latest changes get time to be drawn.
  // (Waiting for animation frames in the page instead lost the page now and then in whole runs.)
  await new Promise((r) => setTimeout(r, 500));
  if ((await within(30_000, app.saveScreenshot(file).then(() => true, () => true))) === undefined) {
    console.log(`e2e: no screenshot for "${name}": the window did not draw within 30 s`);
  }
}

// Removes what the application keeps between runs (its data folder with the web view's storage, its
// configuration folder with offline.db, its cache folder), so the next start is a fresh install.
export function removeAppData() {
  const identifier = process.env.PELMORA_E2E_IDENTIFIER!;
  for (const folder of [paths.appData, join(process.env.XDG_CONFIG_HOME!, identifier), join(process.env.XDG_CACHE_HOME!, identifier)]) {
    rmSync(folder, { recursive: true, force: true });
  }
}

// One application for a test file: started before its tests, its last screen kept after each
// test under tests/e2e/screenshots/, ended after the file. `current()` answers the running app
// (a test may restart it with `restart()`).
export function useApp({ beforeLaunch, firstUse = false }: { beforeLaunch?: () => void; firstUse?: boolean } = {}) {
  let app: App | undefined;
  before(async () => {
    // Each test file starts from a fresh install: records, caches and page storage of the files
    // before it would otherwise show up in its screens. `beforeLaunch` then leaves what an earlier
    // run of the application would have left.
    removeAppData();
    beforeLaunch?.();
    app = await launchApp(undefined, { firstUse });
  });
  afterEach(async (t: any) => {
    await screenshot(app, t?.name ?? 'test');
  });
  after(async () => {
    // The sign-in record outlives the application in the run's keyring, and a page that finds one
    // restores the session and works with it: the next test file starts signed out.
    if (app) await invoke(app, 'clear_auth_tokens').catch(() => {});
    await closeApp(app);
  });
  return {
    current: () => app!,
    restart: async () => {
      await closeApp(app);
      app = await launchApp();
      return app;
    },
  };
}

// Runs the application on its own (no driver, no --automation) until `until` exists, then ends it.
export async function runWithoutDriver({ until, timeoutMs = 30000 }: { until: string; timeoutMs?: number }) {
  const child = spawn(process.env.PELMORA_APP!, [], { stdio: 'ignore' });
  const exited = new Promise((resolve) => child.on('exit', resolve));
  const deadline = Date.now() + timeoutMs;
  try {
    while (!existsSync(until)) {
      if (child.exitCode !== null) throw new Error(`the application ended early (${child.exitCode})`);
      if (Date.now() > deadline) throw new Error(`${until} did not appear`);
      await new Promise((r) => setTimeout(r, 200));
    }
    // Give the page a moment to finish its start before the process ends.
    await new Promise((r) => setTimeout(r, 1000));
  } finally {
    child.kill('SIGTERM');
    await exited;
  }
}

// Starts the program a second time with `args`, as the system does for a link; the running
// instance takes the arguments and the second process ends. Answers its exit code.
export function launchAgain(args: string[]) {
  return new Promise<number | null>((resolveExit, reject) => {
    const child = spawn(process.env.PELMORA_APP!, args, { stdio: 'ignore' });
    const timer = setTimeout(() => {
      child.kill('SIGKILL');
      reject(new Error('the second launch did not end'));
    }, 30000);
    child.on('exit', (code) => {
      clearTimeout(timer);
      resolveExit(code);
    });
  });
}
