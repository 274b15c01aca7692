import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { HubConnectionBuilder, LogLevel } from '@microsoft/signalr';
import WebSocket from 'ws';
import { RECORD_SEPARATOR } from '../src/hub.js';
import { call, signIn, startStandIn, type Running } from './harness.js';

// Collects hub messages (split at the record separator) and hands them out in order.
class Messages {
  private queue: unknown[] = [];
  private waiting: ((m: unknown) => void) | null = null;

  constructor(ws: WebSocket) {
    let buffered = '';
    ws.on('message', (data) => {
      buffered += data.toString();
      let end: number;
      while ((end = buffered.indexOf(RECORD_SEPARATOR)) >= 0) {
        const message = JSON.parse(buffered.slice(0, end));
        buffered = buffered.slice(end + 1);
        if (this.waiting) {
          const w = this.waiting;
          this.waiting = null;
          w(message);
        } else this.queue.push(message);
      }
    });
  }

  next(): Promise<any> {
    const first = this.queue.shift();
    if (first !== undefined) return Promise.resolve(first);
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('no hub message within 5 s')), 5000);
      this.waiting = (m) => {
        clearTimeout(timer);
        resolve(m);
      };
    });
  }
}

describe('notification hub', () => {
  let s: Running;
  let token: string;
  before(async () => {
    s = await startStandIn({ hubPingMs: 100 });
    token = (await signIn(s.api)).token;
  });
  after(() => s.stop());

  async function negotiate() {
    const hub = (await call(`${s.api}/signalr/negotiate`, { method: 'POST', token })).body;
    assert.equal(hub.url, `${s.base}/hubs/notifications`);
    const transports = await call(`${hub.url}/negotiate?negotiateVersion=1`, { method: 'POST', token: hub.accessToken });
    assert.equal(transports.status, 200);
    assert.equal(transports.body.availableTransports[0].transport, 'WebSockets');
    return { ...hub, connectionToken: transports.body.connectionToken as string };
  }

  const socketUrl = (hub: { url: string; accessToken: string }, id: string) =>
    `${hub.url.replace(/^http/, 'ws')}?id=${encodeURIComponent(id)}&access_token=${encodeURIComponent(hub.accessToken)}`;

  it('speaks the JSON hub protocol: handshake, pings, pushed notifications, unknown methods', async () => {
    const hub = await negotiate();
    const ws = new WebSocket(socketUrl(hub, hub.connectionToken));
    const messages = new Messages(ws);
    await new Promise((resolve, reject) => ws.once('open', resolve).once('error', reject));
    ws.send(JSON.stringify({ protocol: 'json', version: 1 }) + RECORD_SEPARATOR);
    assert.deepEqual(await messages.next(), {});
    assert.deepEqual(await messages.next(), { type: 6 });

    const pushed = await call(`${s.base}/__control/notifications`, {
      body: { notification: { type: 'analysis_completed', title: 'Done', message: 'Ready', analysisId: 'a-1' } },
    });
    assert.equal(pushed.body.delivered, 1);
    let message = await messages.next();
    while (message.type === 6) message = await messages.next();
    assert.equal(message.type, 1);
    assert.equal(message.target, 'newNotification');
    assert.equal(message.arguments[0].notificationId, pushed.body.notification.notificationId);
    assert.equal(message.arguments[0].analysisId, 'a-1');
    assert.equal(message.arguments[0].isRead, false);

    ws.send(JSON.stringify({ type: 1, invocationId: '7', target: 'Nothing', arguments: [] }) + RECORD_SEPARATOR);
    message = await messages.next();
    while (message.type === 6) message = await messages.next();
    assert.deepEqual(message, { type: 3, invocationId: '7', error: "Unknown hub method 'Nothing'" });
    ws.close();

    const list = (await call(`${s.api}/notifications?limit=50&offset=0`, { token })).body.notifications;
    assert.equal(list[0].notificationId, pushed.body.notification.notificationId);
  });

  it('refuses a hub connection without a valid token or negotiated id', async () => {
    const hub = await negotiate();
    const status = (url: string) =>
      new Promise<number>((resolve) => {
        const ws = new WebSocket(url);
        ws.on('unexpected-response', (_req, res) => resolve(res.statusCode ?? 0));
        ws.on('open', () => resolve(101));
        ws.on('error', () => {});
      });
    assert.equal(await status(socketUrl({ ...hub, accessToken: token }, hub.connectionToken)), 401);
    assert.equal(await status(socketUrl(hub, 'not-negotiated')), 404);
    const refused = await call(`${hub.url}/negotiate?negotiateVersion=1`, { method: 'POST', token });
    assert.equal(refused.status, 401);
    assert.equal((await call(`${s.api}/signalr/negotiate`, { method: 'POST' })).status, 401);
  });

  it("answers the page's cross-origin preflight for the hub only", async () => {
    const preflight = (path: string) =>
      fetch(`${s.base}${path}`, {
        method: 'OPTIONS',
        headers: {
          origin: 'app://localhost',
          'access-control-request-method': 'POST',
          'access-control-request-headers': 'authorization,x-requested-with,x-signalr-user-agent',
        },
      });
    const hub = await preflight('/hubs/notifications/negotiate?negotiateVersion=1');
    assert.equal(hub.status, 204);
    assert.equal(hub.headers.get('access-control-allow-origin'), 'app://localhost');
    assert.equal(hub.headers.get('access-control-allow-credentials'), 'true');
    assert.match(hub.headers.get('access-control-allow-headers') ?? '', /authorization/);
    const api = await preflight('/api/signalr/negotiate');
    assert.equal(api.headers.get('access-control-allow-origin'), null);
  });

  it('serves the SignalR client the application uses', async () => {
    const hub = (await call(`${s.api}/signalr/negotiate`, { method: 'POST', token })).body;
    const connection = new HubConnectionBuilder()
      .withUrl(hub.url, { accessTokenFactory: () => hub.accessToken })
      .configureLogging(LogLevel.None)
      .build();
    const received = new Promise<any>((resolve) => connection.on('newNotification', resolve));
    await connection.start();
    assert.equal(connection.state, 'Connected');
    await call(`${s.base}/__control/notifications`, { body: { notification: { type: 'share_revoked', title: 'Share revoked' } } });
    const payload = await received;
    assert.equal(payload.type, 'share_revoked');
    assert.equal(payload.title, 'Share revoked');
    await connection.stop();
  });

  it('drops a user\'s connections, stores without pushing, and refuses an expired hub token', async () => {
    const settings = (body: unknown) => call(`${s.base}/__control/settings`, { body });
    assert.equal((await settings({ hubTokenSeconds: 2 })).body.hubTokenSeconds, 2);
    let negotiations = 0;
    const negotiate = async () => {
      negotiations += 1;
      return (await call(`${s.api}/signalr/negotiate`, { method: 'POST', token })).body as { url: string; accessToken: string };
    };
    const first = await negotiate();
    let current = first;
    let renew = false;
    const renewed = async () => {
      if (renew) [current, renew] = [await negotiate(), false];
      return current.accessToken;
    };
    const connection = new HubConnectionBuilder()
      .withUrl(first.url, { accessTokenFactory: renewed })
      .withAutomaticReconnect([0, 100, 500, 1000])
      .configureLogging(LogLevel.None)
      .build();
    const received: any[] = [];
    connection.on('newNotification', (payload) => received.push(payload));
    const connected = async () => (await call(`${s.base}/__control/hub`)).body.connected;
    assert.equal(await connected(), 0);
    await connection.start();
    assert.equal(await connected(), 1);

    const stored = await call(`${s.base}/__control/notifications`, { body: { push: false, notification: { title: 'Quiet' } } });
    assert.equal(stored.body.delivered, 0);
    await new Promise((resolve) => setTimeout(resolve, 2100));
    const expired = await call(`${first.url}/negotiate?negotiateVersion=1`, { method: 'POST', token: first.accessToken });
    assert.equal(expired.status, 401);

    const reconnected = new Promise((resolve) => connection.onreconnected(resolve));
    renew = true;
    assert.deepEqual((await call(`${s.base}/__control/hub/drop`, { body: {} })).body, { dropped: 1 });
    assert.equal(await connected(), 0);
    await reconnected;
    assert.equal(negotiations, 2);
    const pushed = await call(`${s.base}/__control/notifications`, { body: { notification: { title: 'Loud' } } });
    assert.equal(pushed.body.delivered, 1);
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.deepEqual(received.map((n) => n.title), ['Loud']);
    await connection.stop();
    await settings({ hubTokenSeconds: 3600 });
  });
});
