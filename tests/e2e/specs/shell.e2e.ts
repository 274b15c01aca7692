import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { join } from 'node:path';
import { describe, test } from 'node:test';

import { invoke, paths, useApp } from '../harness/app.ts';

// A raw request to the local-file server, path sent as written (no URL normalisation).
function rawGet(base: string, path: string, headers: Record<string, string> = {}, onResponse?: (res: any) => void) {
  const url = new URL(base);
  return new Promise<number>((resolve, reject) => {
    const req = request({ host: url.hostname, port: url.port, path, headers }, (res) => {
      onResponse?.(res);
      res.resume();
      resolve(res.statusCode ?? 0);
    });
    req.on('error', reject);
    req.end();
  });
}

describe('desktop shell', () => {
  const app = useApp();

  test('the page boots from the app origin as a secure context', async () => {
    const page = await app.current().execute(() => ({
      origin: location.origin,
      path: location.pathname,
      secure: window.isSecureContext,
      bridge: Object.keys((window as any).__PELMORA_IPC__).sort(),
    }));
    assert.equal(page.origin, 'app://localhost');
    // The page "index.html" is served at the root, where the interface's router starts.
    assert.equal(page.path, '/');
    assert.equal(page.secure, true);
    assert.deepEqual(page.bridge, ['convertFileSrc', 'fileServerBase', 'invoke', 'runCallback', 'transformCallback', 'unregisterCallback']);
  });

  test('pages carry the policy with the script hashes and the local-file origin', async () => {
    const { policy, base } = await app.current().executeAsync((done: (r: unknown) => void) => {
      fetch('/index.html').then((r) =>
        done({ policy: r.headers.get('content-security-policy'), base: (window as any).__PELMORA_IPC__.fileServerBase }),
      );
    }) as { policy: string; base: string };
    const origin = new URL(base).origin;
    const directives = new Map(policy.replace(/;$/, '').split('; ').map((d) => [d.split(' ')[0], d.split(' ').slice(1)]));
    for (const name of ['img-src', 'media-src', 'connect-src']) assert.ok(directives.get(name)?.includes(origin), name);
    assert.equal(directives.get('default-src')?.includes(origin), false);
    const scripts = directives.get('script-src')!;
    assert.equal(scripts[0], "'self'");
    assert.ok(scripts.length > 1 && scripts.slice(1).every((s) => /^'sha256-[A-Za-z0-9+/]{43}='$/.test(s)), scripts.join(' '));
  });

  test('a granted command answers', async () => {
    assert.deepEqual(await invoke(app.current(), 'take_pending_native_crash'), { ok: true, value: null });
  });

  test('commands not granted and unknown commands are refused by the capability check', async () => {
    for (const cmd of ['set_keep_screen_on', 'no_such_command', 'plugin:fs|truncate']) {
      assert.deepEqual(await invoke(app.current(), cmd, {}), { ok: false, rejection: `Command ${cmd} not allowed by ACL` });
    }
  });

  test('malformed messages are answered with an error and the bridge keeps working', async () => {
    const answers = await app.current().executeAsync((done: (r: unknown) => void) => {
      const post = (m: unknown) => (window as any).webkit.messageHandlers.ipc.postMessage(m).then(String, String);
      Promise.all([post(42), post({ args: {} }), post({ cmd: 'take_pending_native_crash' })]).then(done);
    });
    assert.deepEqual(
      (answers as string[]).map((a) => JSON.parse(a)),
      [
        { ok: false, error: 'invalid IPC message: expected an object' },
        { ok: false, error: 'invalid IPC message: `cmd` must be a non-empty string' },
        // Without the page script's token the call does not count as the main frame's.
        { ok: false, error: 'Command take_pending_native_crash not allowed by ACL' },
      ],
    );
    assert.deepEqual(await invoke(app.current(), 'take_pending_native_crash'), { ok: true, value: null });
  });

  test('byte payloads cross the bridge', async () => {
    const answer = await app.current().executeAsync((done: (r: unknown) => void) => {
      (window as any).__PELMORA_IPC__.invoke('take_pending_native_crash', new Uint8Array([0, 1, 255])).then(done, (e: unknown) => done(`rejected: ${e}`));
    });
    assert.equal(answer, null);
  });

  test('page emits reach every listener until it unlistens', async () => {
    const seen = await app.current().executeAsync((done: (r: unknown) => void) => {
      const ipc = (window as any).__PELMORA_IPC__;
      const got: unknown[] = [];
      const a = ipc.transformCallback((e: any) => got.push(['a', e.payload]));
      const b = ipc.transformCallback((e: any) => got.push(['b', e.payload]));
      (async () => {
        const idA = await ipc.invoke('plugin:event|listen', { event: 'e2e-page', handler: a });
        await ipc.invoke('plugin:event|listen', { event: 'e2e-page', handler: b });
        await ipc.invoke('plugin:event|emit', { event: 'e2e-page', payload: 1 });
        await ipc.invoke('plugin:event|unlisten', { event: 'e2e-page', eventId: idA });
        await ipc.invoke('plugin:event|emit_to', { target: 'main', event: 'e2e-page', payload: 2 });
        setTimeout(() => done(got), 200);
      })();
    });
    assert.deepEqual(seen, [['a', 1], ['b', 1], ['b', 2]]);
  });

  test('a missing embedded file is a 404 and client routes fall back to the page', async () => {
    const statuses = await app.current().executeAsync((done: (r: unknown) => void) => {
      Promise.all(['/missing.png', '/_app/missing.js', '/app/horses/42'].map((p) => fetch(p).then((r) => r.status))).then(done);
    });
    assert.deepEqual(statuses, [404, 404, 200]);
  });

  test('the main frame cannot leave the app origin', async () => {
    await app.current().execute(() => { location.href = 'http://127.0.0.1:9/elsewhere'; });
    await new Promise((r) => setTimeout(r, 500));
    assert.equal(await app.current().execute(() => location.origin), 'app://localhost');
  });

  test('local storage and IndexedDB keep values in the page', async () => {
    const kept = await app.current().executeAsync((done: (r: unknown) => void) => {
      localStorage.setItem('e2e-kept', 'yes');
      const open = indexedDB.open('e2e', 1);
      open.onupgradeneeded = () => open.result.createObjectStore('kv');
      open.onerror = () => done(String(open.error));
      open.onsuccess = () => {
        const tx = open.result.transaction('kv', 'readwrite');
        tx.objectStore('kv').put('stored', 'k');
        tx.oncomplete = () => {
          const get = open.result.transaction('kv').objectStore('kv').get('k');
          get.onsuccess = () => done([localStorage.getItem('e2e-kept'), get.result]);
        };
      };
    });
    assert.deepEqual(kept, ['yes', 'stored']);
  });

  test('a video in the app data folder plays and seeks through convertFileSrc', async () => {
    const dir = join(paths.appData, 'e2e videos');
    mkdirSync(dir, { recursive: true });
    const clip = join(dir, 'clip #1.mp4');
    execFileSync('ffmpeg', ['-v', 'error', '-y', '-f', 'lavfi', '-i', 'testsrc=duration=3:size=160x120:rate=25',
      '-c:v', 'libx264', '-pix_fmt', 'yuv420p', '-g', '25', '-movflags', '+faststart', clip]);
    const result = await app.current().executeAsync((path: string, done: (r: unknown) => void) => {
      const video = document.createElement('video');
      video.muted = true;
      document.body.append(video);
      const fail = () => done({ error: video.error?.code ?? 'no error code' });
      video.addEventListener('error', fail);
      video.addEventListener('loadedmetadata', () => {
        video.addEventListener('seeked', () => {
          video.play().then(() => {
            setTimeout(() => done({ duration: video.duration, time: video.currentTime, width: video.videoWidth }), 300);
          }, (e) => done({ error: String(e) }));
        }, { once: true });
        video.currentTime = 2;
      }, { once: true });
      video.src = (window as any).__PELMORA_IPC__.convertFileSrc(path);
    }, clip) as any;
    assert.equal(result.error, undefined);
    assert.ok(Math.abs(result.duration - 3) < 0.2, `duration ${result.duration}`);
    assert.ok(result.time >= 2, `time ${result.time}`);
    assert.equal(result.width, 160);
  });

  test('the local-file server refuses what lies outside its scope, prefix or origin', async () => {
    const base: string = await app.current().execute(() => (window as any).__PELMORA_IPC__.fileServerBase);
    const { pathname: prefix, origin } = new URL(base);
    const inside = join(paths.appData, 'e2e-inside.txt');
    mkdirSync(paths.appData, { recursive: true });
    writeFileSync(inside, 'inside');
    writeFileSync(join(paths.root, 'outside.txt'), 'outside');
    const enc = (p: string) => p.split('/').map(encodeURIComponent).join('/');

    assert.equal(await rawGet(origin, prefix + enc(inside)), 200);
    assert.equal(await rawGet(origin, prefix + enc(inside), { Origin: 'app://localhost' }), 200);
    let range = '';
    assert.equal(await rawGet(origin, prefix + enc(inside), { Range: 'bytes=2-4' }, (res) => (range = res.headers['content-range'])), 206);
    assert.equal(range, 'bytes 2-4/6');
    assert.equal(await rawGet(origin, prefix + enc(inside), { Origin: 'http://127.0.0.1:9' }), 403);
    assert.equal(await rawGet(origin, enc(inside)), 404);
    assert.equal(await rawGet(origin, '/wrong-prefix' + enc(inside)), 404);
    assert.equal(await rawGet(origin, prefix + enc(join(paths.root, 'outside.txt'))), 403);
    assert.equal(await rawGet(origin, prefix + enc(paths.appData) + '/%2e%2e/%2e%2e/outside.txt'), 403);
    assert.notEqual(await rawGet(origin, prefix + enc(paths.appData) + '/../../../outside.txt'), 200);
    assert.equal(await rawGet(origin, prefix + '/etc/passwd'), 403);

    // The page reads a file in scope through fetch as well (CORS for the app origin only).
    const text = await app.current().executeAsync((url: string, done: (r: unknown) => void) => {
      fetch(url).then((r) => r.text()).then(done, (e) => done(String(e)));
    }, base + enc(inside));
    assert.equal(text, 'inside');
  });
});
