import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { invoke, useApp } from '../harness/app.ts';
import { backendSettings, receivedRequests, resetBackend, signInNatively, until } from '../harness/backend.ts';

// The native token store against the stand-in backend, through the page's bridge.
const api = (process.env.PELMORA_E2E_SERVER_STAND_IN_BACKEND ?? 'http://127.0.0.1:7071/api/health').replace(/\/health$/, '');
const origin = new URL(api).origin;

async function backend(path: string, init?: RequestInit) {
  const response = await fetch(`${origin}${path}`, init);
  return response.json() as Promise<any>;
}

async function signIn() {
  const demo = await backend('/__control/demo');
  return backend('/api/login-with-email', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ email: demo.email, password: demo.password }),
  });
}

async function requests(path: string) {
  return (await backend(`/__control/requests?path=${encodeURIComponent(path)}`)).requests as any[];
}

describe('native sign-in', () => {
  const app = useApp();

  test('a stored sign-in is refreshed and carried to the backend', async () => {
    await backend('/__control/reset', { method: 'POST' });
    const session = await signIn();
    const stored = await invoke(app.current(), 'store_auth_tokens', {
      request: { token: session.token, refreshToken: session.refreshToken, apiBaseUrl: api },
    });
    assert.equal(stored.ok, true);
    const record = stored.value as any;
    assert.deepEqual(Object.keys(record).sort(), ['apiBaseUrl', 'email', 'expiresAt', 'refreshToken', 'token', 'userId']);
    assert.equal(record.token, session.token);
    assert.equal(record.userId, null);

    assert.deepEqual(await invoke(app.current(), 'get_auth_token', { request: {} }), { ok: true, value: record });

    const refreshed = await invoke(app.current(), 'refresh_auth_token', { request: {} });
    assert.equal(refreshed.ok, true);
    const renewed = refreshed.value as any;
    assert.notEqual(renewed.refreshToken, session.refreshToken);
    assert.equal(renewed.apiBaseUrl, api);
    const [exchange] = await requests('/api/refresh-token');
    assert.equal(exchange.headers['x-app-platform'], 'macos');
    assert.match(exchange.headers['x-correlation-id'], /^native-\d+-\d+$/);
    assert.equal(exchange.headers.authorization, undefined);

    const horses = await invoke(app.current(), 'native_api_request', { request: { endpoint: '/horses', method: 'GET', requiresAuth: true } });
    assert.equal(horses.ok, true);
    assert.ok(Array.isArray(horses.value));
    const [call] = await requests('/api/horses');
    assert.equal(call.headers.authorization, `Bearer ${renewed.token}`);
  });

  test('the token goes to the configured backend only', async () => {
    const answer = await invoke(app.current(), 'native_api_request', {
      request: { apiBaseUrl: 'http://127.0.0.1:9/api', endpoint: '/horses', method: 'GET', requiresAuth: true },
    });
    assert.deepEqual(answer, { ok: false, rejection: 'Refusing to send credentials to http://127.0.0.1:9: not the configured API origin' });
  });

  test('a refused refresh token signs the native side out', async () => {
    assert.deepEqual(await invoke(app.current(), 'start_auth_refresh_scheduler', { request: {} }), { ok: true, value: null });
    await backend('/__control/rules', {
      method: 'POST',
      headers: { 'Content-Type': 'application/json' },
      body: JSON.stringify({ path: '/api/refresh-token', status: 401 }),
    });
    assert.deepEqual(await invoke(app.current(), 'refresh_auth_token', { request: {} }), {
      ok: false,
      rejection: 'AUTH_SESSION_EXPIRED: Session expired. Please log in again.',
    });
    assert.deepEqual(await invoke(app.current(), 'get_stored_auth_tokens'), { ok: true, value: null });
    assert.deepEqual(await invoke(app.current(), 'get_auth_token', { request: {} }), { ok: false, rejection: 'AUTH_REQUIRED: Authentication required' });
    assert.deepEqual(await invoke(app.current(), 'stop_auth_refresh_scheduler'), { ok: true, value: null });
    assert.deepEqual(await invoke(app.current(), 'clear_auth_tokens'), { ok: true, value: null });
  });

  test('a token with a minute or less left is refreshed before a call carries it', async () => {
    await resetBackend();
    assert.deepEqual(await invoke(app.current(), 'clear_auth_tokens'), { ok: true, value: null });
    await backendSettings({ accessTokenSeconds: 30 });
    const { record } = await signInNatively(app.current());
    await backendSettings({ accessTokenSeconds: 900 });

    const horses = await invoke(app.current(), 'native_api_request', { request: { endpoint: '/horses', method: 'GET', requiresAuth: true } });
    assert.equal(horses.ok, true, String(horses.rejection));
    assert.equal((await receivedRequests('/api/refresh-token')).length, 1);
    const stored = (await invoke(app.current(), 'get_stored_auth_tokens')).value as any;
    assert.notEqual(stored.token, record.token);
    assert.deepEqual([stored.userId, stored.email], [record.userId, record.email]);
    const [call] = await receivedRequests('/api/horses');
    assert.equal(call.headers.authorization, `Bearer ${stored.token}`);
  });

  test('the background task refreshes a token about to expire without any call from the page', async () => {
    await resetBackend();
    assert.deepEqual(await invoke(app.current(), 'clear_auth_tokens'), { ok: true, value: null });
    // Issued for 125 s, the token is due for its refresh (two minutes before expiry) in about 5 s;
    // the renewed one lives 900 s, so exactly one exchange follows.
    await backendSettings({ accessTokenSeconds: 125 });
    const { record } = await signInNatively(app.current());
    await backendSettings({ accessTokenSeconds: 900 });
    assert.deepEqual(await invoke(app.current(), 'start_auth_refresh_scheduler', { request: {} }), { ok: true, value: null });
    try {
      const [exchange] = await until('the background refresh', async () => {
        const seen = await receivedRequests('/api/refresh-token');
        return seen.length > 0 && seen[0].status !== null ? seen : undefined;
      });
      assert.equal(exchange.status, 200);
      assert.deepEqual(exchange.body, { refreshToken: record.refreshToken });
      assert.match(exchange.headers['x-correlation-id'], /^native-\d+-\d+$/);
      // Not before it was due (the stand-in's and the application's clocks are the same).
      assert.ok(Date.parse(exchange.time) >= record.expiresAt - 120_000, `${exchange.time} < ${new Date(record.expiresAt - 120_000).toISOString()}`);

      const stored = await until('the renewed record', async () => {
        const answer = (await invoke(app.current(), 'get_stored_auth_tokens')).value as any;
        return answer.token !== record.token ? answer : undefined;
      }, 5000);
      assert.notEqual(stored.refreshToken, record.refreshToken);
      assert.ok(stored.expiresAt > record.expiresAt + 600_000);
      assert.deepEqual([stored.userId, stored.email, stored.apiBaseUrl], [record.userId, record.email, record.apiBaseUrl]);
      assert.equal((await receivedRequests('/api/refresh-token')).length, 1);
    } finally {
      await invoke(app.current(), 'stop_auth_refresh_scheduler');
    }
  });
});
