// What the page or the machine may hand the application that it must survive: messages too deep or
// too large for the bridge, texts that would write headers or cut URLs short, a web process that
// ends, and files where the application's folders belong.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { describe, test } from 'node:test';

import { invoke, useApp, type App } from '../harness/app.ts';

const appBinary = resolve(process.env.PELMORA_APP!);

type Built = { kind: 'deep'; depth: number } | { kind: 'long'; prefix: string; length: number; key: string };

// Calls a command with arguments that the page builds itself (too large to pass from here).
async function invokeBuilt(app: App, built: Built, cmd: string) {
  return app.executeAsync(
    (built: Built, cmd: string, done: (r: unknown) => void) => {
      let args: Record<string, unknown>;
      if (built.kind === 'deep') {
        let v: unknown = 1;
        for (let i = 0; i < built.depth; i++) v = [v];
        args = { v };
      } else {
        args = { [built.key]: built.prefix + 'x'.repeat(built.length) };
      }
      (window as any).__PELMORA_IPC__.invoke(cmd, args).then(
        () => done('resolved'),
        (error: unknown) => done(String(error)),
      );
    },
    built,
    cmd,
  ) as Promise<string>;
}

const alive = async (app: App) => assert.deepEqual(await invoke(app, 'take_pending_native_crash'), { ok: true, value: null });

const parentOf = (pid: number) => Number(readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /s, '').split(' ')[1]);

// The web processes of one application process (WebKit starts them inside its sandbox).
function webProcessesOf(app: number): number[] {
  const found: number[] = [];
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      if (!readFileSync(`/proc/${entry}/cmdline`, 'utf8').includes('WebKitWebProcess')) continue;
      for (let at = Number(entry), steps = 0; at > 1 && steps < 10; at = parentOf(at), steps++) {
        if (at === app) {
          found.push(Number(entry));
          break;
        }
      }
    } catch {
      // Gone meanwhile, or not ours to read.
    }
  }
  return found;
}

describe('bad input', () => {
  const app = useApp();

  test('deep and oversized messages are answered with errors and the page stays alive', async () => {
    for (const depth of [30000, 100000]) {
      const answer = await invokeBuilt(app.current(), { kind: 'deep', depth }, 'take_pending_native_crash');
      assert.equal(answer, 'invalid IPC message: nested deeper than 128 levels', `depth ${depth}`);
      await alive(app.current());
    }
    const shallowButDeep = await invokeBuilt(app.current(), { kind: 'deep', depth: 200 }, 'take_pending_native_crash');
    assert.equal(shallowButDeep, 'invalid IPC message: nested deeper than 128 levels');

    const large = await invokeBuilt(app.current(), { kind: 'long', key: 'text', prefix: '', length: 64 * 1024 * 1024 }, 'take_pending_native_crash');
    assert.equal(large, 'invalid IPC message: larger than 67108864 bytes');
    await alive(app.current());
  });

  test('a lone surrogate is refused with the reason', async () => {
    const answer = await invokeBuilt(app.current(), { kind: 'long', key: 'text', prefix: '\ud800', length: 0 }, 'take_pending_native_crash');
    assert.match(answer, /^invalid IPC message: .*surrogate/);
    await alive(app.current());
  });

  test('texts that would write headers or cut a URL short are refused', async () => {
    const stored = await invoke(app.current(), 'get_stored_auth_tokens');
    for (const token of ['t\r\nX-Injected: yes', 't\u0085x']) {
      const injected = await invoke(app.current(), 'store_auth_tokens', {
        request: { token, refreshToken: 'r', apiBaseUrl: 'http://127.0.0.1:7071/api' },
      });
      assert.equal(injected.ok, false);
      assert.match(
        String(injected.rejection),
        /^invalid args `request` for command `store_auth_tokens`: field `token`: invalid value: string ".*", expected a bearer token \(letters, digits and -\._~\+\/, then any =\)$/s,
      );
    }
    assert.deepEqual(await invoke(app.current(), 'get_stored_auth_tokens'), stored);

    const cut = await invoke(app.current(), 'native_api_request', { request: { endpoint: 'a\u0000b', method: 'GET', apiBaseUrl: 'http://127.0.0.1:9/api' } });
    assert.equal(cut.ok, false);
    assert.match(String(cut.rejection), /field `endpoint`: invalid value: string ".*", expected a string without NUL characters$/);
  });

  test('a long argument comes back clipped in the failure', async () => {
    const answer = await invokeBuilt(app.current(), { kind: 'long', key: 'path', prefix: 'relative/', length: 5 * 1024 * 1024 }, 'plugin:fs|exists');
    assert.ok(answer.length < 1000, `${answer.length} characters came back`);
    assert.match(answer, /^path must be absolute or have a base directory: relative\/x+… \(5242889 bytes\)$/);

    const length = 5 * 1024 * 1024;
    const cases: [string, Built, RegExp][] = [
      ['plugin:opener|open_url', { kind: 'long', key: 'url', prefix: 'javascript:', length }, /^Not allowed to open url javascript:x+… \(5242891 bytes\)$/],
      ['plugin:path|extname', { kind: 'long', key: 'path', prefix: '', length }, /^path has no extension: x+… \(5242880 bytes\)$/],
      ['plugin:path|resolve_directory', { kind: 'long', key: 'directory', prefix: '', length }, /^unknown base directory: x+… \(5242880 bytes\)$/],
      ['plugin:sql|load', { kind: 'long', key: 'db', prefix: '', length }, /^database path must use the sqlite: scheme: x+… \(5242880 bytes\)$/],
    ];
    for (const [cmd, built, expected] of cases) {
      const clipped = await invokeBuilt(app.current(), built, cmd);
      assert.ok(clipped.length < 1000, `${cmd}: ${clipped.length} characters came back`);
      assert.match(clipped, expected, cmd);
    }
    await alive(app.current());
  });

  test('a command that panics answers the page in every run mode, and the crash is recorded', async () => {
    for (const mode of ['inline', 'blocking', 'task']) {
      assert.deepEqual(await invoke(app.current(), `e2e_panic_${mode}`), { ok: false, rejection: 'end-to-end test panic' }, mode);
    }
    const record = await invoke(app.current(), 'take_pending_native_crash');
    assert.equal((record.value as { kind?: string } | null)?.kind, 'native_panic');
  });

});

// WebDriver ends its session when the page's process ends, so this runs the application on its own.
describe('web process', () => {
  test('a web process that ends is followed by the application page in a new one', async () => {
    const runtime = mkdtempSync(join(tmpdir(), 'pelmora-web-process-'));
    const child = spawn(appBinary, [], { env: { ...process.env, XDG_RUNTIME_DIR: runtime }, stdio: ['ignore', 'ignore', 'pipe'] });
    let stderr = '';
    child.stderr.on('data', (chunk) => (stderr += chunk));
    const ours = () => webProcessesOf(child.pid!);
    const until = async (done: () => boolean, what: string) => {
      for (let i = 0; i < 300 && !done(); i++) await new Promise((r) => setTimeout(r, 100));
      assert.ok(done(), what);
    };
    try {
      await until(() => ours().length > 0, 'no web process started');
      // Let the page finish loading before its process ends.
      await new Promise((r) => setTimeout(r, 2000));
      const before = ours();
      for (const pid of before) process.kill(pid, 'SIGKILL');
      await until(() => stderr.includes('Web process ended (crashed); loading the application page again\n'), `stderr: ${stderr}`);
      await until(() => ours().some((pid) => !before.includes(pid)), 'no new web process started');
      await new Promise((r) => setTimeout(r, 2000));
      assert.equal(child.exitCode, null, 'the application ended');
    } finally {
      child.kill('SIGTERM');
      await new Promise((r) => (child.exitCode !== null ? r(null) : child.on('exit', r)));
      rmSync(runtime, { recursive: true, force: true });
    }
  });
});

describe('start-up', () => {
  const identifier = process.env.PELMORA_E2E_IDENTIFIER ?? 'com.tandivo.pelmora';
  // Each case names the path, inside the case's folder, that is a file where a folder belongs.
  const cases: [string, string][] = [
    ['the data folder', join('data', identifier)],
    ['the data home', 'data'],
    ['the runtime folder', 'run'],
    ["the web view's media keys folder", join('data', identifier, 'webkit', 'data', 'mediakeys')],
  ];
  for (const [name, file] of cases) {
    test(`${name} being a file ends start-up with our message and status 1`, async () => {
      const root = mkdtempSync(join(tmpdir(), 'pelmora-bad-data-'));
      try {
        const data = join(root, 'data');
        const runtime = join(root, 'run');
        mkdirSync(join(data, identifier), { recursive: true });
        mkdirSync(runtime, { mode: 0o700 });
        const blocked = join(root, file);
        rmSync(blocked, { recursive: true, force: true });
        mkdirSync(dirname(blocked), { recursive: true });
        writeFileSync(blocked, 'not a folder');
        const child = spawn(appBinary, [], {
          env: { ...process.env, XDG_DATA_HOME: data, XDG_RUNTIME_DIR: runtime },
          stdio: ['ignore', 'ignore', 'pipe'],
        });
        let stderr = '';
        child.stderr.on('data', (chunk) => (stderr += chunk));
        const status = await new Promise<number | null>((done) => child.on('exit', (code) => done(code)));
        assert.equal(status, 1, stderr);
        assert.ok(stderr.includes(`Cannot start: ${blocked} is not a folder\n`), stderr);
      } finally {
        rmSync(root, { recursive: true, force: true });
      }
    });
  }
});
