import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import { invoke, useApp } from '../harness/app.ts';
import { api, backend, blobEndpoint, receivedRequests, resetBackend, signInNatively } from '../harness/backend.ts';

// The run's stand-in backend and its blob store, reached by the application as the development
// profile configures it.
describe('stand-in backend of the run', () => {
  const app = useApp();

  test('the demo account signs in through the native token store and the backend answers natively', async () => {
    await resetBackend();
    assert.deepEqual(await invoke(app.current(), 'clear_auth_tokens'), { ok: true, value: null });
    const { session, record } = await signInNatively(app.current());
    assert.deepEqual(Object.keys(record).sort(), ['apiBaseUrl', 'email', 'expiresAt', 'refreshToken', 'token', 'userId']);
    assert.deepEqual(
      { ...record, expiresAt: undefined },
      { token: session.token, refreshToken: session.refreshToken, expiresAt: undefined, userId: session.userId, email: 'demo@pelmora.test', apiBaseUrl: api },
    );
    // The stand-in's access token lives 900 s: its expiry comes from the token itself.
    assert.equal(record.expiresAt, JSON.parse(Buffer.from(session.token.split('.')[1], 'base64url').toString()).exp * 1000);
    assert.deepEqual(await invoke(app.current(), 'get_stored_auth_tokens'), { ok: true, value: record });
    assert.deepEqual(await invoke(app.current(), 'get_auth_token', { request: {} }), { ok: true, value: record });

    const health = await invoke(app.current(), 'native_api_request', { request: { endpoint: '/health', method: 'GET' } });
    assert.equal(health.ok, true, String(health.rejection));
    assert.equal((health.value as any).status, 'healthy');
    assert.equal((health.value as any).minClientVersion, '1.0.0');
    // The page's connectivity monitor asks for the health too; the native request is the one whose
    // correlation id the native side made.
    const call = (await receivedRequests('/api/health')).find((r) => String(r.headers['x-correlation-id']).startsWith('native-'));
    assert.equal(call.headers.accept, 'application/json');
    assert.equal(call.headers['x-app-platform'], 'macos');
    assert.equal(call.headers['x-app-version'], '1.4.2');
    assert.equal(call.headers.authorization, undefined);
    assert.equal((await receivedRequests('/api/refresh-token')).length, 0);
  });

  test('upload sessions of the stand-in lie in the run\'s blob store', async () => {
    const token = ((await invoke(app.current(), 'get_auth_token', { request: {} })).value as any).token;
    const [horse] = await backend('/api/horses', { token });
    const created = await invoke(app.current(), 'native_api_request', {
      request: {
        endpoint: '/analyses/upload-sessions',
        method: 'POST',
        requiresAuth: true,
        body: { clientUploadId: 'e2e-standin-1', contentType: 'video/mp4', direction: 'left', fileName: 'a.mp4', fileSize: 10, gait: 'walk', horseId: horse.horseId },
      },
    });
    assert.equal(created.ok, true, String(created.rejection));
    const session = created.value as any;
    assert.ok(session.uploadUrl.startsWith(`${blobEndpoint}/`), session.uploadUrl);
    assert.deepEqual(session.blocks.map((b: any) => [b.index, b.size, b.uploaded]), [[0, 10, false]]);
    // The URL is good for the blob store: a block sent to it is listed there.
    const put = await fetch(`${session.uploadUrl}&comp=block&blockid=${encodeURIComponent(session.blocks[0].blockId)}`, {
      method: 'PUT',
      headers: { 'x-ms-version': '2023-11-03' },
      body: new Uint8Array(10),
    });
    assert.equal(put.status, 201);
    const again = await backend('/api/analyses/upload-sessions', {
      token,
      body: { clientUploadId: 'e2e-standin-1', contentType: 'video/mp4', direction: 'left', fileName: 'a.mp4', fileSize: 10, gait: 'walk', horseId: horse.horseId },
    });
    assert.deepEqual(again.blocks.map((b: any) => b.uploaded), [true]);
  });
});
