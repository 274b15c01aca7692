import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { IDEMPOTENCY_TEXTS, IDEMPOTENCY_TTL_MS, IdempotencyKeys, type StoredAnswer } from '../src/idempotency.js';
import { assertErrorBody, call, DEMO, seededStandIn, signIn, type Running } from './harness.js';

describe('idempotency keys', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const create = (key: string, body: unknown = { name: 'Foal', gender: 'mare' }, token = demo) =>
    call(`${s.api}/horses`, { token, body, headers: { 'Idempotency-Key': key } });
  const named = async (name: string, token = demo) =>
    (await call(`${s.api}/horses`, { token })).body.filter((h: { name: string }) => h.name === name);

  it('answers a repeated change with its first answer and applies it once', async () => {
    const first = await create('sq_1');
    assert.equal(first.status, 201);
    assert.equal(first.headers.get('idempotent-replayed'), null);
    const again = await create('sq_1');
    assert.equal(again.status, first.status);
    assert.deepEqual(again.body, first.body);
    assert.equal(again.headers.get('idempotent-replayed'), 'true');
    assert.match(again.headers.get('content-type') ?? '', /^application\/json/);
    assert.equal((await named('Foal')).length, 1);

    // Without a key every call is a change of its own.
    await call(`${s.api}/horses`, { token: demo, body: { name: 'Foal', gender: 'mare' } });
    assert.equal((await named('Foal')).length, 2);
  });

  it('applies once a change repeated while the first attempt still waits in front of the service', async () => {
    // The first attempt is held before the service sees it, as a slow link would hold it; the
    // repeat overtakes it.
    await call(`${s.base}/__control/rules`, { body: { method: 'POST', path: '/api/horses', delayMs: 400 } });
    const first = create('sq_slow');
    await new Promise((r) => setTimeout(r, 50));
    const [a, b] = await Promise.all([first, create('sq_slow')]);
    assert.deepEqual(a.body, b.body);
    assert.deepEqual([a.headers.get('idempotent-replayed'), b.headers.get('idempotent-replayed')], ['true', null]);
    assert.equal((await named('Foal')).length, 1);
  });

  it('keeps the answer of a change whose caller went away while it was held, for the caller’s repeat', async () => {
    await call(`${s.base}/__control/rules`, { body: { method: 'POST', path: '/api/horses', delayMs: 300 } });
    const gone = new AbortController();
    const first = fetch(`${s.api}/horses`, {
      method: 'POST',
      headers: { authorization: `Bearer ${demo}`, 'content-type': 'application/json', 'Idempotency-Key': 'sq_gone' },
      body: JSON.stringify({ name: 'Foal', gender: 'mare' }),
      signal: gone.signal,
    });
    await new Promise((r) => setTimeout(r, 50));
    gone.abort();
    await assert.rejects(first);
    await new Promise((r) => setTimeout(r, 400));
    const again = await create('sq_gone');
    assert.equal(again.status, 201);
    assert.equal(again.headers.get('idempotent-replayed'), 'true');
    assert.equal((await named('Foal')).length, 1);
  });

  it('keeps the keys of each account apart', async () => {
    assert.equal((await create('sq_shared')).status, 201);
    assert.equal((await create('sq_shared', undefined, lena)).status, 201);
    assert.equal((await named('Foal')).length, 1);
    assert.equal((await named('Foal', lena)).length, 1);
  });

  it('refuses the key with another request', async () => {
    await create('sq_2');
    for (const other of [
      () => create('sq_2', { name: 'Other', gender: 'mare' }),
      async () => {
        const [horse] = await named('Foal');
        return call(`${s.api}/horses/${horse.horseId}`, { method: 'PUT', token: demo, body: { name: 'Foal', gender: 'mare' }, headers: { 'Idempotency-Key': 'sq_2' } });
      },
    ]) {
      const refused = await other();
      assert.equal(refused.status, 422);
      assertErrorBody(refused.body, 'IDEMPOTENCY_KEY_REUSED');
      assert.equal(refused.body.message, IDEMPOTENCY_TEXTS.reused);
    }
    assert.deepEqual((await named('Other')).length, 0);
  });

  it('refuses a key that is no header of visible characters, and reads ignore keys', async () => {
    for (const key of ['two words', 'x'.repeat(256), 'é']) {
      const refused = await create(key);
      assert.equal(refused.status, 400, key);
      assertErrorBody(refused.body, 'BAD_REQUEST');
      assert.equal(refused.body.message, IDEMPOTENCY_TEXTS.invalidKey);
    }
    assert.equal((await named('Foal')).length, 0);
    assert.equal((await call(`${s.api}/horses`, { token: demo, headers: { 'Idempotency-Key': 'two words' } })).status, 200);
  });

  it('forgets every key at a control reset', async () => {
    await create('sq_3');
    await call(`${s.base}/__control/reset`, { method: 'POST' });
    const { token } = await signIn(s.api, DEMO);
    assert.equal((await create('sq_3', undefined, token)).headers.get('idempotent-replayed'), null);
    assert.equal((await named('Foal', token)).length, 1);
  });
});

describe('kept answers', () => {
  const answer: StoredAnswer = { status: 201, contentType: 'application/json', body: '{"horseId":"h1"}' };

  it('are kept for a day, then the key is free again', () => {
    let now = 1_000;
    const keys = new IdempotencyKeys(IDEMPOTENCY_TTL_MS, () => now);
    assert.equal(keys.claim('u1\nk', 'POST /horses a', 'r1').kind, 'run');
    keys.finish('u1\nk', 'r1', answer);
    now += IDEMPOTENCY_TTL_MS - 1;
    assert.deepEqual(keys.claim('u1\nk', 'POST /horses a', 'r2'), { kind: 'replay', answer });
    now += 1;
    assert.equal(keys.claim('u1\nk', 'POST /horses b', 'r3').kind, 'run');
  });

  it('are waited for by a repeat, and a first run that keeps none leaves the key to the next', async () => {
    const keys = new IdempotencyKeys();
    assert.equal(keys.claim('k', 'f', 'r1').kind, 'run');
    const waiting = keys.claim('k', 'f', 'r2');
    assert.equal(waiting.kind, 'wait');
    // Only the run that owns the key ends it.
    keys.finish('k', 'r2', answer);
    keys.finish('k', 'r1', null);
    await (waiting as { settled: Promise<void> }).settled;
    assert.equal(keys.claim('k', 'f', 'r2').kind, 'run');
    keys.finish('k', 'r2', answer);
    keys.finish('k', 'r2', null);
    assert.deepEqual(keys.claim('k', 'f', 'r3'), { kind: 'replay', answer });
  });
});
