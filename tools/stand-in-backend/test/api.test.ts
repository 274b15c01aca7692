import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { assertErrorBody, call, signIn, startStandIn, type Running } from './harness.js';

describe('conventions of every call', () => {
  let s: Running;
  let token: string;
  before(async () => {
    s = await startStandIn();
    token = (await signIn(s.api)).token;
  });
  after(() => s.stop());

  it('answers bad input with the error body and keeps serving', async () => {
    const cases: { name: string; path: string; init: Parameters<typeof call>[1]; status: number; code: string }[] = [
      { name: 'broken JSON', path: '/login-with-email', init: { rawBody: '{"email":', headers: { 'content-type': 'application/json' } }, status: 400, code: 'BAD_REQUEST' },
      { name: 'JSON that is not an object', path: '/errors', init: { body: 'text' }, status: 400, code: 'BAD_REQUEST' },
      { name: 'no token', path: '/horses', init: {}, status: 401, code: 'UNAUTHORIZED' },
      { name: 'forged token', path: '/horses', init: { token: `${token.slice(0, -4)}AAAA` }, status: 401, code: 'UNAUTHORIZED' },
      { name: 'unknown endpoint', path: '/no-such-thing', init: {}, status: 404, code: 'NOT_FOUND' },
      { name: 'unknown analysis', path: '/analyses/00000000-0000-0000-0000-000000000000', init: { token }, status: 404, code: 'NOT_FOUND' },
      { name: 'unsupported body type', path: '/errors', init: { rawBody: 'x', headers: { 'content-type': 'application/xml' } }, status: 415, code: 'UNSUPPORTED_MEDIA_TYPE' },
      { name: 'body too large', path: '/errors', init: { body: { message: 'x'.repeat(2 * 1024 * 1024) } }, status: 413, code: 'PAYLOAD_TOO_LARGE' },
      { name: 'telemetry without events', path: '/telemetry/client', init: { token, body: { release: '1', events: [] } }, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'unknown funnel event', path: '/telemetry/analysis-funnel', init: { token, body: { event: 'other' } }, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'funnel signed out', path: '/telemetry/analysis-funnel', init: { body: { event: 'flow_summaries', flows: [] } }, status: 401, code: 'UNAUTHORIZED' },
    ];
    for (const c of cases) {
      const answer = await call(`${s.api}${c.path}`, c.init);
      assert.equal(answer.status, c.status, c.name);
      assertErrorBody(answer.body, c.code);
    }
    assert.equal((await call(`${s.api}/health`)).status, 200);
  });

  it('answers a passing 503 with a retry hint while the blob store is down', async () => {
    const horseId = (await call(`${s.api}/horses`, { token })).body[0].horseId;
    const body = { clientUploadId: 'upload_9_down', contentType: 'video/mp4', direction: 'unknown', fileName: 'a.mp4', fileSize: 10, gait: 'walk', horseId };
    const answer = await call(`${s.api}/analyses/upload-sessions`, { token, body });
    assert.equal(answer.status, 503);
    assertErrorBody(answer.body, 'BLOB_STORE_UNAVAILABLE');
    assert.equal(answer.body.shouldRetry, true);
    assert.equal(answer.body.retryAfterSeconds, 5);
    assert.equal(answer.headers.get('retry-after'), '5');
  });

  it('answers every endpoint given malformed bodies with a refusal, never a fault', async () => {
    const { aurora, brisko } = SEED_IDS.horses;
    const demoId = SEED_IDS.users.demo;
    const analysisId = SEED_IDS.analyses.auroraSound;
    const endpoints = [
      'POST /login-with-email', 'POST /login-with-username', 'POST /login-external', 'POST /register', 'POST /refresh-token',
      'POST /errors', 'POST /telemetry/client', 'POST /telemetry/analysis-funnel', 'POST /analyses/upload-sessions',
      'POST /analyses/upload-sessions/x/complete', 'POST /analyses/upload-video', 'POST /notifications/x/read',
      'DELETE /notifications/x',
      `POST /horses`, `POST /horses/${aurora}/shares`, `PATCH /horses/${aurora}/shares/x`,
      `POST /horses/${brisko}/transfer`, `POST /horses/${brisko}/transfer/accept`, 'POST /transfer/accept-by-token',
      `PUT /horses/${aurora}/diaries/x`, `POST /horses/${aurora}/image`,
      `POST /users/${demoId}/profile-image`, 'POST /manual-select-horse-of-the-week',
      `PATCH /analyses/${analysisId}/note`, `PATCH /analyses/${analysisId}/details`,
    ];
    // These take an object whose members they do not know as "no change" (a diary entry without
    // category is a general one), or need no body.
    const tolerant = new Set([`PUT /horses/${aurora}`, `POST /horses/${aurora}/diaries`, `POST /analyses/${analysisId}/viewed`]);
    endpoints.push(...tolerant);
    const bodies = ['{"a":', '[]', 'null', '42', '"text"', '{"email":7,"password":[],"fileSize":"big","events":{},"refreshToken":1}'];
    for (const endpoint of endpoints) {
      const [method, path] = endpoint.split(' ') as [string, string];
      for (const withToken of [false, true]) {
        for (const rawBody of bodies) {
          const answer = await call(`${s.api}${path}`, {
            method,
            rawBody,
            token: withToken ? token : undefined,
            headers: { 'content-type': 'application/json' },
          });
          const what = `${endpoint} ${withToken ? 'signed in' : 'signed out'} ${rawBody}`;
          if (tolerant.has(endpoint) && answer.status < 400) continue;
          assert.ok(answer.status >= 400 && answer.status < 500 || answer.status === 501, `${what}: ${answer.status}`);
          assertErrorBody(answer.body, answer.body?.code);
        }
      }
    }
  });

  it('echoes the correlation id in the header and in failure bodies', async () => {
    const answer = await call(`${s.api}/horses`, { headers: { 'X-Correlation-ID': 'corr-123' } });
    assert.equal(answer.headers.get('x-correlation-id'), 'corr-123');
    assert.equal(answer.body.correlationId, 'corr-123');
  });

  it('answers 304 to a current If-None-Match and the list again once it changed', async () => {
    for (const path of ['/horses', '/analyses?page=1&pageSize=50']) {
      const first = await call(`${s.api}${path}`, { token });
      assert.equal(first.status, 200, path);
      const etag = first.headers.get('etag');
      assert.ok(etag, path);
      const again = await call(`${s.api}${path}`, { token, headers: { 'If-None-Match': etag } });
      assert.equal(again.status, 304, path);
      assert.equal(again.body, null);
      assert.equal(again.headers.get('etag'), etag);
      const stale = await call(`${s.api}${path}`, { token, headers: { 'If-None-Match': '"old"' } });
      assert.equal(stale.status, 200);
    }
    // The demo rider's seven analyses and one of a horse shared with them.
    const list = await call(`${s.api}/analyses`, { token });
    assert.equal(list.headers.get('x-total-count'), '8');
    const horse = [...s.ctx.store.horses.values()][0]!;
    const before = (await call(`${s.api}/horses`, { token })).headers.get('etag')!;
    horse.name = 'Renamed';
    const after = await call(`${s.api}/horses`, { token, headers: { 'If-None-Match': before } });
    assert.equal(after.status, 200);
    assert.notEqual(after.headers.get('etag'), before);
  });

  it('serves health, error reports and telemetry', async () => {
    const health = await call(`${s.api}/health`);
    assert.equal(health.body.minClientVersion, '1.4.0');
    // Error reports are taken signed out too.
    assert.equal((await call(`${s.api}/errors`, { body: { source: 'frontend', level: 'error', message: 'boom' } })).status, 202);
    const metrics = { release: '1.4.2', platform: 'desktop-linux', events: [{ name: 'route_transition_ms', value: 12.5, route: '/app', networkClass: 'unknown' }] };
    assert.equal((await call(`${s.api}/telemetry/client`, { token, body: metrics })).status, 202);
    const funnel = { event: 'flow_summaries', platform: 'desktop-linux', appVersion: '1.4.2', flows: [] };
    assert.equal((await call(`${s.api}/telemetry/analysis-funnel`, { token, body: funnel })).status, 202);
  });

  it('serves the blog feed per language with articles under that language', async () => {
    for (const [lang, prefix] of [['en', '/blog/'], ['de', '/de/blog/'], ['no', '/no/blog/']] as const) {
      const feed = await call(`${s.base}/feeds/blog/${lang}.json`);
      assert.equal(feed.status, 200);
      assert.ok(feed.body.articles.length > 4);
      for (const a of feed.body.articles) {
        assert.ok(a.path.startsWith(prefix), a.path);
        const slug = a.path.slice(prefix.length);
        assert.match(slug, /^[a-z0-9]+(-[a-z0-9]+)*$/);
        assert.equal(a.imagePath, `/feeds/blog/images/${slug}.webp`);
      }
    }
    const picture = await fetch(`${s.base}${(await call(`${s.base}/feeds/blog/en.json`)).body.articles[0].imagePath}`);
    assert.equal(picture.headers.get('content-type'), 'image/webp');
    assert.equal(Buffer.from(await picture.arrayBuffer()).subarray(8, 12).toString(), 'WEBP');
    assert.equal((await call(`${s.base}/feeds/blog/xx.json`)).status, 404);
  });
});
