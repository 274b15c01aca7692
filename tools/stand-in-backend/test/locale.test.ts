import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { assertErrorBody, call, signIn, startStandIn, type Running } from './harness.js';

describe('the user locale', () => {
  let s: Running;
  let token: string;
  before(async () => {
    s = await startStandIn();
    token = (await signIn(s.api)).token;
  });
  after(() => s.stop());

  const patch = (body: unknown, withToken = true) =>
    call(`${s.api}/users/me/locale`, { method: 'PATCH', token: withToken ? token : undefined, body });

  it('keeps the language with the time zone, and the currency on its own', async () => {
    const first = await patch({ language: 'de', timeZone: 'Europe/Berlin' });
    assert.equal(first.status, 200);
    assert.equal(first.body.language, 'de');
    assert.equal(first.body.timeZone, 'Europe/Berlin');

    const second = await patch({ currency: 'CHF' });
    assert.equal(second.status, 200);
    assert.deepEqual(second.body, { language: 'de', timeZone: 'Europe/Berlin', currency: 'CHF' });
    const profile = await call(`${s.api}/users/me`, { token });
    assert.equal(profile.body.preferredCurrency, 'CHF');
  });

  it('refuses missing or non-text members and callers without a token', async () => {
    const cases: { name: string; body: unknown; withToken?: boolean; status: number; code: string }[] = [
      { name: 'no time zone', body: { language: 'de' }, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'numeric language', body: { language: 7, timeZone: 'UTC' }, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'empty object', body: {}, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'currency not a text', body: { currency: 5 }, status: 400, code: 'VALIDATION_ERROR' },
      { name: 'not an object', body: ['de'], status: 400, code: 'BAD_REQUEST' },
      { name: 'signed out', body: { language: 'de', timeZone: 'UTC' }, withToken: false, status: 401, code: 'UNAUTHORIZED' },
    ];
    for (const c of cases) {
      const answer = await patch(c.body, c.withToken ?? true);
      assert.equal(answer.status, c.status, c.name);
      assertErrorBody(answer.body, c.code);
    }
  });
});
