import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { assertErrorBody, call, jwtPayload, signIn, startStandIn, type Running } from './harness.js';

describe('control surface', () => {
  let s: Running;
  before(async () => {
    s = await startStandIn();
  });
  after(() => s.stop());

  const rule = (body: unknown) => call(`${s.base}/__control/rules`, { body });

  it('fails the next N calls of an endpoint with a status, then lets calls through', async () => {
    assert.equal((await rule({ path: '/api/health', times: 2, status: 503 })).status, 201);
    for (let i = 0; i < 2; i++) {
      const failed = await call(`${s.api}/health`);
      assert.equal(failed.status, 503);
      assertErrorBody(failed.body, 'SERVICE_UNAVAILABLE');
      assert.equal(failed.body.shouldRetry, true);
    }
    assert.equal((await call(`${s.api}/health`)).status, 200);
  });

  it('answers a scripted body and headers, matches methods and "*" segments', async () => {
    await rule({ method: 'GET', path: '/api/analyses/*/progress', status: 429, body: { message: 'Slow down', code: 'RATE_LIMIT_EXCEEDED', retryAfterSeconds: 7 }, headers: { 'retry-after': '7' } });
    await rule({ path: '/api/health', status: 200, body: { minClientVersion: '9.9.9' } });
    const limited = await call(`${s.api}/analyses/abc/progress`);
    assert.equal(limited.status, 429);
    assert.equal(limited.headers.get('retry-after'), '7');
    assert.deepEqual(limited.body, { message: 'Slow down', code: 'RATE_LIMIT_EXCEEDED', retryAfterSeconds: 7 });
    assert.equal((await call(`${s.api}/health`)).body.minClientVersion, '9.9.9');
    assert.equal((await call(`${s.api}/analyses/abc/progress`)).status, 401);
  });

  it('delays calls and closes connections', async () => {
    await rule({ path: '/api/health', delayMs: 300 });
    const started = Date.now();
    assert.equal((await call(`${s.api}/health`)).status, 200);
    assert.ok(Date.now() - started >= 300);

    await rule({ method: 'POST', path: '/api/refresh-token', close: true });
    await assert.rejects(call(`${s.api}/refresh-token`, { body: { refreshToken: 'x' } }));
    assert.equal((await call(`${s.api}/refresh-token`, { body: { refreshToken: 'x' } })).status, 401);
  });

  it('removes a pending rule by its id, and only that one', async () => {
    const first = (await rule({ path: '/api/health', status: 503, times: 1000 })).body.id;
    await rule({ path: '/api/version', status: 500 });
    assert.equal((await call(`${s.base}/__control/rules/${first}`, { method: 'DELETE' })).status, 204);
    assert.equal((await call(`${s.api}/health`)).status, 200);
    assert.deepEqual((await call(`${s.base}/__control/rules`)).body.rules.map((r: { path: string }) => r.path), ['/api/version']);
    const again = await call(`${s.base}/__control/rules/${first}`, { method: 'DELETE' });
    assert.equal(again.status, 404);
    assertErrorBody(again.body, 'NOT_FOUND');
    await call(`${s.base}/__control/reset`, { method: 'POST' });
  });

  it('reads back what was received', async () => {
    await call(`${s.api}/errors`, { body: { message: 'boom', level: 'error' }, headers: { 'X-Correlation-ID': 'c-1' } });
    const received = (await call(`${s.base}/__control/requests?method=POST&path=/api/errors`)).body.requests;
    const last = received.at(-1);
    assert.equal(last.method, 'POST');
    assert.equal(last.path, '/api/errors');
    assert.equal(last.headers['x-correlation-id'], 'c-1');
    assert.deepEqual(last.body, { message: 'boom', level: 'error' });
    assert.equal(last.status, 202);
  });

  it('resets rules, records and data to the seed', async () => {
    const before = await signIn(s.api);
    await rule({ path: '/api/horses', status: 500, times: 5 });
    assert.equal((await call(`${s.base}/__control/reset`, { method: 'POST' })).status, 200);
    assert.deepEqual((await call(`${s.base}/__control/rules`)).body.rules, []);
    assert.deepEqual((await call(`${s.base}/__control/requests`)).body.requests, []);
    // Tokens of the old records no longer open anything; the demo account signs in anew.
    assert.equal((await call(`${s.api}/horses`, { token: before.token })).status, 401);
    const after = await signIn(s.api);
    const horses = await call(`${s.api}/horses`, { token: after.token });
    assert.equal(horses.status, 200);
    assert.deepEqual(horses.body.map((h: { name: string }) => h.name), ['Aurora', 'Brisko', 'Cometa', 'Eolo']);
  });

  it('forgets every session while accounts and data stay', async () => {
    const before = await signIn(s.api);
    assert.equal((await call(`${s.base}/__control/sessions/forget`, { method: 'POST' })).status, 200);
    const refresh = await call(`${s.api}/refresh-token`, { body: { refreshToken: before.refreshToken } });
    assert.equal(refresh.status, 401);
    assert.equal(refresh.body.shouldLogout, true);
    assert.equal((await call(`${s.api}/horses`, { token: before.token })).status, 401);
    const after = await signIn(s.api);
    const horses = await call(`${s.api}/horses`, { token: after.token });
    assert.equal(horses.status, 200);
    assert.ok(horses.body.length > 0);
  });

  it('changes the access-token lifetime and block size until a reset', async () => {
    const settings = (body?: unknown) => call(`${s.base}/__control/settings`, body === undefined ? {} : { body });
    const lifetime = async () => {
      const { token } = await signIn(s.api);
      const claims = jwtPayload(token);
      return (claims.exp as number) - (claims.iat as number);
    };
    assert.equal(await lifetime(), 900);
    const changed = await settings({ accessTokenSeconds: 125, chunkSizeBytes: 4096 });
    assert.equal(changed.status, 200);
    assert.deepEqual(changed.body, { accessTokenSeconds: 125, hubTokenSeconds: 3600, chunkSizeBytes: 4096, blobPublicEndpoint: null, nextAnalysisFailure: null });
    assert.equal(await lifetime(), 125);
    for (const body of [{ accessTokenSeconds: 0 }, { chunkSizeBytes: 1.5 }, { blobPublicEndpoint: 'ftp://x' }]) {
      const refused = await settings(body);
      assert.equal(refused.status, 400, JSON.stringify(body));
      assertErrorBody(refused.body, 'VALIDATION_ERROR');
    }
    await call(`${s.base}/__control/reset`, { method: 'POST' });
    assert.deepEqual((await settings()).body, { accessTokenSeconds: 900, hubTokenSeconds: 3600, chunkSizeBytes: 1024, blobPublicEndpoint: null, nextAnalysisFailure: null });
    assert.equal(await lifetime(), 900);
  });

  it('names the seeded accounts and records for tests', async () => {
    const seed = (await call(`${s.base}/__control/seed`)).body;
    assert.deepEqual(Object.keys(seed.accounts), ['demo', 'lena', 'admin']);
    for (const account of Object.values<any>(seed.accounts)) {
      const answer = await call(`${s.api}/login-with-email`, { body: { email: account.email, password: account.password } });
      assert.equal(answer.body.userId, account.userId);
    }
    const { token } = await signIn(s.api);
    assert.equal((await call(`${s.api}/horses/${seed.horses.aurora}`, { token })).body.name, 'Aurora');
    assert.equal((await call(`${s.api}/analyses/${seed.analyses.auroraPelvis}`, { token })).status, 200);
    // The ids stay the same across resets.
    await call(`${s.base}/__control/reset`, { method: 'POST' });
    assert.deepEqual((await call(`${s.base}/__control/seed`)).body.horses, seed.horses);
  });

  it('adds an analysis in any status', async () => {
    const { token } = await signIn(s.api);
    const seed = (await call(`${s.base}/__control/seed`)).body;
    const add = (body: object) => call(`${s.base}/__control/analyses`, { body: { horseId: seed.horses.brisko, ...body } });
    for (const status of ['pending', 'in_queue', 'processing', 'completed', 'warning', 'failed']) {
      const added = await add({ status, gait: 'walk' });
      assert.equal(added.status, 201, status);
      const record = (await call(`${s.api}/analyses/${added.body.analysis.analysisId}`, { token })).body;
      assert.equal(record.status, status);
      assert.equal(record.gait, 'walk');
      const result = await call(`${s.api}/analyses/${record.analysisId}/download/result`, { token });
      assert.equal(result.status, status === 'completed' || status === 'warning' ? 200 : 404, status);
    }
    assert.equal((await add({ status: 'failed', errorMessage: 'E_FRAMING: no horse.' })).body.analysis.errorMessage, 'E_FRAMING: no horse.');
    const lena = await call(`${s.base}/__control/analyses`, { body: { email: 'lena@pelmora.test', horseId: seed.horses.cometa, status: 'completed', preset: 'left-front-head' } });
    assert.equal(lena.body.analysis.findingLevel, 'watch');
    for (const body of [{ status: 'done' }, { preset: 'Nope!' }, { status: 'completed', preset: 'missing' }, { createdAt: 'soon' }]) {
      const refused = await add(body);
      assert.equal(refused.status, 400, JSON.stringify(body));
      assertErrorBody(refused.body, 'VALIDATION_ERROR');
    }
    assert.equal((await add({ horseId: seed.horses.duna })).status, 404);
  });

  it('answers the link tokens of pending transfers', async () => {
    const seed = (await call(`${s.base}/__control/seed`)).body;
    const { transfers } = (await call(`${s.base}/__control/transfers?horseId=${seed.horses.duna}`)).body;
    assert.equal(transfers.length, 1);
    assert.equal(transfers[0].toUserId, seed.accounts.demo.userId);
    assert.match(transfers[0].token, /^[0-9a-f]{64}$/);
    assert.deepEqual((await call(`${s.base}/__control/transfers?horseId=${seed.horses.aurora}`)).body.transfers, []);
  });

  it('refuses malformed rules with the error body', async () => {
    for (const body of [{}, { path: 'no-slash' }, { path: '/api/x', status: 99 }, { path: '/api/x', times: 0 }, { path: '/api/x', headers: { a: 1 } }]) {
      const answer = await rule(body);
      assert.equal(answer.status, 400, JSON.stringify(body));
      assertErrorBody(answer.body, 'VALIDATION_ERROR');
    }
  });
});
