import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { before, describe, test } from 'node:test';

import { paths, useApp, type App } from '../harness/app.ts';
import { api, backend, origin, resetBackend, signInNatively } from '../harness/backend.ts';

// The road of the picture service in the real window, against the stand-in: the backend answers a
// signed storage address, the page fetches the bytes through the HTTP plug-in, keeps them in the
// picture folders of the application data folder and shows them from their file address; horse
// pictures are uploaded as the multipart field "file" and deleted.

type PageAnswer = { status: number; headers: Record<string, string>; body: string };

// One request from the page through the HTTP plug-in, as the interface's fetch sends it. A `form`
// is sent as multipart with one file part, encoded from the file's stream as the interface
// encodes forms: the web view cannot read back a request whose form holds a file.
async function pageRequest(
  app: App,
  url: string,
  init: { method?: string; headers?: Record<string, string>; form?: { field: string; name: string; type: string; bytes: number[] } } = {},
): Promise<PageAnswer & { bytes: number[]; refusedForm: string | null }> {
  const answer = (await app.executeAsync(
    (url: string, init: any, done: (r: unknown) => void) => {
      const ipc = (window as any).__PELMORA_IPC__;
      const concat = (parts: Uint8Array[]) => {
        const all = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
        let at = 0;
        for (const part of parts) {
          all.set(part, at);
          at += part.length;
        }
        return all;
      };
      (async () => {
        const headers: [string, string][] = Object.entries(init.headers ?? {});
        let raw: Uint8Array | null = null;
        let refusedForm: string | null = null;
        if (init.form) {
          const file = new File([new Uint8Array(init.form.bytes)], init.form.name, { type: init.form.type });
          const form = new FormData();
          form.append(init.form.field, file);
          await new Request(url, { method: 'POST', body: form }).arrayBuffer().catch((e) => (refusedForm = String(e)));
          const boundary = 'pelmora-e2e-boundary';
          const parts: Uint8Array[] = [];
          const text = (t: string) => parts.push(new TextEncoder().encode(t));
          text(`--${boundary}\r\nContent-Disposition: form-data; name="${init.form.field}"; filename="${file.name}"\r\nContent-Type: ${file.type}\r\n\r\n`);
          const reader = file.stream().getReader();
          for (let next = await reader.read(); !next.done; next = await reader.read()) parts.push(next.value);
          text(`\r\n--${boundary}--\r\n\r\n`);
          raw = concat(parts);
          headers.push(['content-type', `multipart/form-data; boundary=${boundary}`]);
        }
        const data = raw ? btoa(Array.from(raw, (b) => String.fromCharCode(b)).join('')) : null;
        const rid = await ipc.invoke('plugin:http|fetch', { method: init.method ?? 'GET', url, headers, data });
        const head = await ipc.invoke('plugin:http|fetch_send', { rid });
        const read = head.status === 204 ? '' : await ipc.invoke('plugin:http|fetch_read_body', { rid: head.rid });
        const bytes = [...Uint8Array.from(atob(read), (c) => c.charCodeAt(0))];
        return { status: head.status, headers: Object.fromEntries(head.headers), bytes, body: new TextDecoder().decode(new Uint8Array(bytes)), refusedForm };
      })().then(done, (error) => done({ error: String(error) }));
    },
    url,
    init,
  )) as any;
  if (answer.error) throw new Error(answer.error);
  return answer;
}

const authorised = (token: string) => ({ Authorization: `Bearer ${token}`, Accept: 'application/json' });

// Calls a plug-in command in the page; fails the test when it is refused.
async function command(app: App, cmd: string, args: unknown): Promise<any> {
  const answer = (await app.executeAsync(
    (cmd: string, args: unknown, done: (r: unknown) => void) => {
      (window as any).__PELMORA_IPC__.invoke(cmd, args).then(
        (value: unknown) => done({ ok: true, value }),
        (rejection: unknown) => done({ ok: false, rejection: String(rejection) }),
      );
    },
    cmd,
    args,
  )) as { ok: boolean; value?: unknown; rejection?: string };
  assert.ok(answer.ok, `${cmd}: ${answer.rejection}`);
  return answer.value;
}

// Shows a picture in the page, large enough to see on the screenshot; answers its natural width,
// or 0 when the web view refused or could not load it.
async function showPicture(app: App, src: string, caption: string): Promise<number> {
  return (await app.executeAsync(
    (src: string, caption: string, done: (r: unknown) => void) => {
      const figure = document.createElement('figure');
      figure.style.cssText = 'position:fixed;left:24px;top:24px;z-index:9999;background:#fff;padding:12px;border-radius:12px;box-shadow:0 2px 12px #0003;font:14px sans-serif';
      const img = new Image(160, 160);
      img.style.cssText = 'display:block;object-fit:cover;border-radius:8px';
      const label = document.createElement('figcaption');
      label.textContent = caption;
      figure.append(img, label);
      document.querySelectorAll('figure').forEach((old) => old.remove());
      document.body.append(figure);
      img.onload = () => done(img.naturalWidth);
      img.onerror = () => done(0);
      img.src = src;
    },
    src,
    caption,
  )) as number;
}

describe('horse and profile pictures', () => {
  const app = useApp();

  before(async () => {
    // The first page, past the splash, so that the pictures shown are on the screenshots.
    await app.current().waitUntil(
      async () => app.current().execute(() => document.getElementById('app-splash') === null && document.querySelector('[data-slot="language-switcher"]') !== null),
      { timeout: 30000, timeoutMsg: 'the first page did not render' },
    );
  });

  test('the demo picture travels from the stand-in into profile-images and shows from its file address', async () => {
    await resetBackend();
    const { session } = await signInNatively(app.current());
    const userId: string = session.userId;

    const answer = await pageRequest(app.current(), `${api}/users/${encodeURIComponent(userId)}/profile-image`, {
      headers: authorised(session.token),
    });
    assert.equal(answer.status, 200, answer.body);
    const { downloadUrl } = JSON.parse(answer.body);
    assert.equal(new URL(downloadUrl).origin, origin);

    // Storage is read without any header: the address carries its own signature.
    const picture = await pageRequest(app.current(), downloadUrl);
    assert.equal(picture.status, 200);
    assert.ok(picture.bytes.length > 0);

    const file = `profile-images/user-${userId}.jpg`;
    await command(app.current(), 'plugin:fs|mkdir', { path: 'profile-images', baseDir: 'AppData', recursive: true });
    await command(app.current(), 'plugin:fs|write_file', { path: file, baseDir: 'AppData', data: Buffer.from(picture.bytes).toString('base64') });
    const stat = await command(app.current(), 'plugin:fs|stat', { path: file, baseDir: 'AppData' });
    assert.equal(stat.size, picture.bytes.length);
    assert.equal(typeof stat.mtime, 'number');
    assert.deepEqual([...readFileSync(join(paths.appData, file))], picture.bytes);

    const dir = await command(app.current(), 'plugin:path|resolve_directory', { directory: 'AppData' });
    const absolute = await command(app.current(), 'plugin:path|join', { paths: [dir, file] });
    const address: string = await app.current().execute((path: string) => (window as any).__PELMORA_IPC__.convertFileSrc(path), absolute);
    assert.ok((await showPicture(app.current(), `${address}?v=${stat.mtime}`, 'profile-images/user-{id}.jpg')) > 0);
  });

  test('a user without a picture and an unknown user answer 404', async () => {
    const seed = await backend('/__control/seed');
    const { session } = await signInNatively(app.current());
    await pageRequest(app.current(), `${api}/users/${seed.accounts.demo.userId}/profile-image`, { method: 'DELETE', headers: authorised(session.token) });
    for (const id of [seed.accounts.demo.userId, 'no-such-user']) {
      const answer = await pageRequest(app.current(), `${api}/users/${id}/profile-image`, { headers: authorised(session.token) });
      assert.equal(answer.status, 404, id);
    }
  });

  test('a horse picture is uploaded as the multipart field "file", read back and deleted', async () => {
    await resetBackend();
    const seed = await backend('/__control/seed');
    const { session } = await signInNatively(app.current());
    const horse = `${api}/horses/${encodeURIComponent(seed.horses.brisko)}/image`;
    assert.equal((await pageRequest(app.current(), horse, { headers: authorised(session.token) })).status, 404);

    const png = [...readFileSync(new URL('../../../fixtures/analyses/angle-images/leftfront-0.png', import.meta.url))];
    const uploaded = await pageRequest(app.current(), horse, {
      method: 'POST',
      headers: { Authorization: `Bearer ${session.token}` },
      form: { field: 'file', name: `horse-${seed.horses.brisko}.png`, type: 'image/png', bytes: png },
    });
    assert.equal(uploaded.status, 200, uploaded.body);
    // The web view's own reading of such a form fails, which is why the interface encodes it.
    assert.match(uploaded.refusedForm ?? '', /Unable to read form data blob/);
    const { uploadUrl } = JSON.parse(uploaded.body);
    assert.equal(new URL(uploadUrl).origin, origin);

    const read = await pageRequest(app.current(), horse, { headers: authorised(session.token) });
    assert.equal(read.status, 200);
    const stored = await pageRequest(app.current(), JSON.parse(read.body).downloadUrl);
    assert.deepEqual(stored.bytes, png);

    assert.equal((await pageRequest(app.current(), horse, { method: 'DELETE', headers: authorised(session.token) })).status, 200);
    assert.equal((await pageRequest(app.current(), horse, { headers: authorised(session.token) })).status, 404);
  });

  test('a signed storage address shows straight in the page', async () => {
    await resetBackend();
    const seed = await backend('/__control/seed');
    const { session } = await signInNatively(app.current());
    const answer = await pageRequest(app.current(), `${api}/horses/${seed.horses.aurora}/image`, { headers: authorised(session.token) });
    const { downloadUrl } = JSON.parse(answer.body);
    assert.ok((await showPicture(app.current(), downloadUrl, 'straight from storage')) > 0);
  });
});
