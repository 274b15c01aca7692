import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { ADMIN, assertErrorBody, call, seededStandIn, type Running } from './harness.js';

const { aurora, brisko, duna } = SEED_IDS.horses;

describe('horse transfers', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string, lena: string;
  beforeEach(() => ({ s, demo, lena } = seeded));

  const transfer = (id: string, token: string, method = 'GET', body?: unknown) => call(`${s.api}/horses/${id}/transfer`, { method, token, body });
  const tokenOf = async (horseId: string) => (await call(`${s.base}/__control/transfers?horseId=${horseId}`)).body.transfers[0]?.token as string | undefined;
  const names = async (token: string) => (await call(`${s.api}/horses`, { token })).body.map((h: any) => h.name);

  it('lists the transfer Lena offered the demo rider, and accepting it moves the horse', async () => {
    const incoming = (await call(`${s.api}/transfer/incoming`, { token: demo })).body;
    assert.deepEqual(incoming.map((t: any) => [t.horseId, t.horseName, t.fromUsername]), [[duna, 'Duna', 'lena']]);
    assert.ok(Date.parse(incoming[0].expiresAt) > Date.now());
    assert.deepEqual((await call(`${s.api}/transfer/incoming`, { token: lena })).body, []);
    const pending = await transfer(duna, lena);
    assert.equal(pending.body.toUserId, SEED_IDS.users.demo);
    assert.equal(pending.body.token, undefined);

    assert.equal((await call(`${s.api}/horses/${duna}/transfer/accept`, { token: lena, body: {} })).status, 404);
    const accepted = await call(`${s.api}/horses/${duna}/transfer/accept`, { token: demo, body: { keepPreviousOwnerAccess: true } });
    assert.equal(accepted.status, 200);
    assert.ok((await names(demo)).includes('Duna'));
    const kept = (await call(`${s.api}/horses/${duna}`, { token: lena })).body;
    assert.equal(kept.isShared, true);
    assert.equal(kept.access.analyses, 'view');
    // Its analyses follow the horse.
    assert.equal((await call(`${s.api}/analyses/${SEED_IDS.analyses.dunaLinked}`, { token: demo })).status, 200);
    assert.deepEqual((await call(`${s.api}/transfer/incoming`, { token: demo })).body, []);
  });

  it('invites an unknown e-mail address with 404 and a pending transfer, but not an unknown user name', async () => {
    const invited = await transfer(brisko, demo, 'POST', { emailOrUsername: 'new.rider@example.com' });
    assert.equal(invited.status, 404);
    assertErrorBody(invited.body, 'NOT_FOUND');
    const pending = await transfer(brisko, demo);
    assert.equal(pending.status, 200);
    assert.equal(pending.body.toEmail, 'new.rider@example.com');
    assert.equal(pending.body.toUserId, null);

    assert.equal((await transfer(aurora, demo, 'POST', { emailOrUsername: 'no-such-rider' })).status, 404);
    assert.equal((await transfer(aurora, demo)).status, 404);
  });

  it('starts, reads and cancels a transfer for the owner only', async () => {
    const cases: { id: string; token: () => string; body: unknown; status: number; code?: string }[] = [
      { id: brisko, token: () => demo, body: { emailOrUsername: 'demo' }, status: 400, code: 'BAD_REQUEST' },
      { id: brisko, token: () => demo, body: {}, status: 400, code: 'VALIDATION_ERROR' },
      { id: aurora, token: () => lena, body: { emailOrUsername: 'admin' }, status: 403, code: 'FORBIDDEN' },
      { id: duna, token: () => demo, body: { emailOrUsername: 'admin' }, status: 404, code: 'NOT_FOUND' },
    ];
    for (const c of cases) {
      const answer = await transfer(c.id, c.token(), 'POST', c.body);
      assert.equal(answer.status, c.status, JSON.stringify(c));
      assertErrorBody(answer.body, c.code!);
    }
    const started = await transfer(brisko, demo, 'POST', { emailOrUsername: 'lena' });
    assert.equal(started.status, 201);
    assert.equal(started.body.toUserId, SEED_IDS.users.lena);
    assert.equal(started.body.horseName, 'Brisko');
    assert.equal((await transfer(brisko, demo)).body.transferId, started.body.transferId);
    assert.equal((await transfer(brisko, demo, 'DELETE')).status, 200);
    assert.equal((await transfer(brisko, demo)).status, 404);
    assert.equal((await transfer(brisko, demo, 'DELETE')).status, 404);
  });

  it('accepts by the link token for the addressed account only', async () => {
    const token = (await tokenOf(duna))!;
    assert.match(token, /^[0-9a-f]{64}$/);
    const { admin } = seeded;
    const byToken = (who: string, body: unknown) => call(`${s.api}/transfer/accept-by-token`, { token: who, body });
    const unknown = await byToken(demo, { token: 'f'.repeat(64) });
    assert.equal(unknown.status, 404);
    const wrongAccount = await byToken(admin, { token });
    assert.equal(wrongAccount.status, 400);
    assert.equal(wrongAccount.body.error, 'This transfer was sent to another account.');
    assert.equal((await byToken(demo, { token, keepPreviousOwnerAccess: 'yes' })).status, 400);
    assert.equal((await byToken(demo, { token })).status, 200);
    assert.ok((await names(demo)).includes('Duna'));
    assert.ok(!(await names(lena)).includes('Duna'));
    // A used link is gone.
    assert.equal((await byToken(demo, { token })).status, 404);
    // A transfer started now has a link of its own.
    await transfer(brisko, demo, 'POST', { emailOrUsername: ADMIN.email });
    assert.equal((await byToken(admin, { token: (await tokenOf(brisko))! })).status, 200);
  });
});
