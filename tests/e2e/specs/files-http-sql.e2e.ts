import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createServer, type IncomingMessage, type Server, type ServerResponse } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { invoke, paths, useApp } from '../harness/app.ts';

const base64 = (text: string) => Buffer.from(text, 'utf8').toString('base64');
const text = (encoded: string) => Buffer.from(encoded, 'base64').toString('utf8');

function listen(port: number, handler: (req: IncomingMessage, res: ServerResponse) => void): Promise<Server> {
  return new Promise((resolve, reject) => {
    const server = createServer(handler);
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

const portOf = (server: Server) => (server.address() as { port: number }).port;

describe('shell plug-ins: file system, HTTP and SQL', () => {
  const app = useApp();
  let inside: Server | undefined;
  let outside: Server | undefined;
  let outsideRequests = 0;

  before(async () => {
    const echo = (req: IncomingMessage, res: ServerResponse) => {
      let body = '';
      req.on('data', (chunk) => (body += chunk));
      req.on('end', () => {
        res.writeHead(200, { 'Content-Type': 'text/plain', 'X-Method': req.method ?? '' });
        res.end(`pong:${body}`);
      });
    };
    // The development HTTP scope names the local backend and blob-storage ports; either will do.
    for (const port of [10000, 7071]) {
      inside = await listen(port, echo).catch(() => undefined);
      if (inside) break;
    }
    outside = await listen(0, (_req, res) => {
      outsideRequests++;
      res.end('outside');
    });
  });

  after(() => {
    inside?.close();
    outside?.close();
  });

  test('the page writes and reads a file in the application data directory', async () => {
    const page = app.current();
    assert.deepEqual(await invoke(page, 'plugin:fs|mkdir', { path: 'e2e-plugins', baseDir: 'AppData', recursive: true }), {
      ok: true,
      value: null,
    });
    const note = { path: 'e2e-plugins/note.txt', baseDir: 'AppData' };
    assert.deepEqual(await invoke(page, 'plugin:fs|write_text_file', { ...note, data: 'Hästen går.' }), { ok: true, value: null });
    assert.deepEqual(await invoke(page, 'plugin:fs|read_text_file', note), { ok: true, value: 'Hästen går.' });
    assert.equal(readFileSync(join(paths.appData, 'e2e-plugins', 'note.txt'), 'utf8'), 'Hästen går.');

    const clip = { path: join(paths.appData, 'e2e-plugins', 'clip.bin') };
    const bytes = Buffer.from([0, 1, 254, 255]).toString('base64');
    assert.deepEqual(await invoke(page, 'plugin:fs|write_file', { ...clip, data: bytes }), { ok: true, value: null });
    assert.deepEqual(await invoke(page, 'plugin:fs|read_file', clip), { ok: true, value: bytes });
    assert.deepEqual(await invoke(page, 'plugin:fs|exists', note), { ok: true, value: true });
  });

  test('fetch reaches a loopback server inside the development HTTP scope and is refused outside it', async () => {
    assert.ok(inside, 'neither port of the development HTTP scope (10000, 7071) was free');
    const page = app.current();
    const url = `http://127.0.0.1:${portOf(inside)}/e2e/echo`;
    const rid = await invoke(page, 'plugin:http|fetch', {
      method: 'POST',
      url,
      headers: [['content-type', 'text/plain']],
      data: base64('ping'),
    });
    assert.equal(rid.ok, true, JSON.stringify(rid));
    const head = await invoke(page, 'plugin:http|fetch_send', { rid: rid.value });
    assert.equal(head.ok, true, JSON.stringify(head));
    const response = head.value as { status: number; url: string; headers: [string, string][]; rid: number };
    assert.equal(response.status, 200);
    assert.equal(response.url, url);
    assert.ok(response.headers.some(([name, value]) => name.toLowerCase() === 'x-method' && value === 'POST'));
    const body = await invoke(page, 'plugin:http|fetch_read_body', { rid: response.rid });
    assert.equal(text(body.value as string), 'pong:ping');

    const refused = `http://127.0.0.1:${portOf(outside!)}/e2e/echo`;
    assert.deepEqual(await invoke(page, 'plugin:http|fetch', { method: 'GET', url: refused }), {
      ok: false,
      rejection: `url not allowed on the configured scope: ${refused}`,
    });
    assert.equal(outsideRequests, 0);
  });

  test('SQL runs through the plug-in on the offline database in the configuration directory', async () => {
    const page = app.current();
    const db = 'sqlite:offline.db';
    assert.deepEqual(await invoke(page, 'plugin:sql|load', { db }), { ok: true, value: db });
    const run = (command: string, query: string, values: unknown[] = []) => invoke(page, `plugin:sql|${command}`, { db, query, values });

    for (const query of [
      'PRAGMA journal_mode = WAL',
      'CREATE TABLE IF NOT EXISTS offline_items (collection TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, horse_id TEXT, ' +
        'created_at INTEGER, sync_status TEXT, updated_at INTEGER NOT NULL, PRIMARY KEY (collection, id))',
      "DELETE FROM offline_items WHERE collection = 'e2e'",
    ]) {
      assert.equal((await run('execute', query)).ok, true, query);
    }
    const insert = await run(
      'execute',
      'INSERT INTO offline_items (collection, id, data, horse_id, created_at, sync_status, updated_at) VALUES ($1, $2, $3, $4, $5, $6, $7)',
      ['e2e', 'h1', { name: 'Bella' }, 'h1', 1700000000000, null, 1],
    );
    assert.equal((insert.value as { rowsAffected: number }).rowsAffected, 1);
    assert.deepEqual(await run('select', 'SELECT id, data, created_at FROM offline_items WHERE collection = $1', ['e2e']), {
      ok: true,
      value: [{ id: 'h1', data: '{"name":"Bella"}', created_at: 1700000000000 }],
    });

    const refused = await run('select', 'SELECT name FROM sqlite_master');
    assert.equal(refused.ok, false);
    assert.match(String(refused.rejection), /^error returned from database: /);

    assert.deepEqual(await invoke(page, 'plugin:sql|close', { db }), { ok: true, value: true });
    assert.deepEqual(await run('select', 'SELECT 1'), { ok: false, rejection: `database ${db} is not loaded` });
    assert.ok(existsSync(join(process.env.XDG_CONFIG_HOME!, process.env.PELMORA_E2E_IDENTIFIER!, 'offline.db')));
  });
});
