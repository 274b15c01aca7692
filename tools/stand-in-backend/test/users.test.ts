import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { ADMIN, DEMO, LENA, assertErrorBody, call, signIn, startStandIn, type Running } from './harness.js';

describe('profile and connectivity probes', () => {
  let s: Running;
  before(async () => {
    s = await startStandIn();
  });
  after(() => s.stop());

  it('answers the signed-in user\'s profile with roles, full name and currency', async () => {
    const cases = [
      { account: DEMO, userId: SEED_IDS.users.demo, fullname: 'Demo Rider', roles: [], currency: 'EUR' },
      { account: LENA, userId: SEED_IDS.users.lena, fullname: 'Lena Moretti', roles: [], currency: 'CHF' },
      { account: ADMIN, userId: SEED_IDS.users.admin, fullname: 'Ada Keller', roles: [{ roleName: 'Admin' }], currency: 'EUR' },
    ];
    for (const c of cases) {
      const startedAt = new Date().toISOString();
      const { token } = await signIn(s.api, c.account);
      const me = await call(`${s.api}/users/me`, { token });
      assert.equal(me.status, 200, c.account.email);
      assert.equal(me.body.userId, c.userId);
      assert.equal(me.body.email, c.account.email);
      assert.equal(me.body.username, c.account.username);
      assert.equal(me.body.fullname, c.fullname);
      assert.deepEqual(me.body.userRoles, c.roles);
      assert.equal(me.body.preferredCurrency, c.currency);
      assert.equal(me.body.isActive, true);
      assert.ok(me.body.lastLoginAt >= startedAt, 'signing in records the login');
      assert.equal(me.body.passwordHash, undefined);
      assert.equal(me.body.picture, undefined);
    }
    const signedOut = await call(`${s.api}/users/me`);
    assert.equal(signedOut.status, 401);
    assertErrorBody(signedOut.body, 'UNAUTHORIZED');
  });

  it('answers the internet probes outside the API, and a rule fails them apart from health', async () => {
    for (const path of ['/probes/blob-storage', '/probes/sign-in-token']) {
      assert.equal((await fetch(`${s.base}${path}`, { method: 'HEAD' })).status, 204, path);
    }
    await call(`${s.base}/__control/rules`, { body: { path: '/probes/*', close: true, times: 2 } });
    await assert.rejects(fetch(`${s.base}/probes/blob-storage`, { method: 'HEAD' }));
    assert.equal((await call(`${s.api}/health`)).status, 200);
    await assert.rejects(fetch(`${s.base}/probes/sign-in-token`, { method: 'HEAD' }));
  });
});
