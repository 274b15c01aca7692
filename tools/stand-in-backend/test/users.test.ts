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

describe('own account changes and the administrators\' list of users', () => {
  let s: Running;
  before(async () => {
    s = await startStandIn();
  });
  after(() => s.stop());

  it('changes only the caller\'s own names, and refuses a user name another account holds', async () => {
    const { token } = await signIn(s.api, LENA);
    const own = `${s.api}/users/${SEED_IDS.users.lena}`;
    const changed = await call(own, { method: 'PUT', token, body: { username: 'lena_m', firstName: ' Lena ', lastName: 'Moretti-Frei' } });
    assert.equal(changed.status, 200);
    assert.deepEqual([changed.body.username, changed.body.firstName, changed.body.lastName], ['lena_m', 'Lena', 'Moretti-Frei']);
    assert.equal((await call(`${s.api}/users/me`, { token })).body.username, 'lena_m');

    const taken = await call(own, { method: 'PUT', token, body: { username: DEMO.username } });
    assert.equal(taken.status, 400);
    assert.match(taken.body.message, /username/);
    const foreign = await call(`${s.api}/users/${SEED_IDS.users.demo}`, { method: 'PUT', token, body: { firstName: 'X' } });
    assert.equal(foreign.status, 403);
    assertErrorBody(foreign.body, 'FORBIDDEN');
    await call(own, { method: 'PUT', token, body: { username: LENA.username } });
  });

  it('changes the password only with the right current one and a new one the rules accept', async () => {
    const { token } = await signIn(s.api, LENA);
    const url = `${s.api}/users/${SEED_IDS.users.lena}/password`;
    const wrong = await call(url, { method: 'PUT', token, body: { currentPassword: 'nope-nope-1', newPassword: 'Better-pass-2' } });
    assert.equal(wrong.status, 400);
    assert.equal(wrong.body.message, 'Current password is incorrect');
    const short = await call(url, { method: 'PUT', token, body: { currentPassword: LENA.password, newPassword: 'Ab1!' } });
    assert.equal(short.status, 400);
    assert.deepEqual(short.body.validationErrors.newPassword, ['Password must be at least 8 characters long.']);
    const thirty = 'Aa1!'.repeat(7) + 'xy';
    assert.equal((await call(url, { method: 'PUT', token, body: { currentPassword: LENA.password, newPassword: thirty } })).status, 200);
    assert.equal((await call(`${s.api}/login-with-email`, { body: { email: LENA.email, password: thirty } })).status, 200);
    await call(url, { method: 'PUT', token, body: { currentPassword: thirty, newPassword: LENA.password } });
  });

  it('pages through the users for administrators only, newest first, and searches them', async () => {
    const admin = await signIn(s.api, ADMIN);
    const first = await call(`${s.api}/users/manage/search`, { token: admin.token, body: { page: 1, search: '', sort: 'newest' } });
    assert.equal(first.status, 200);
    assert.deepEqual([first.body.page, first.body.pageSize, first.body.total, first.body.items.length], [1, 20, 28, 20]);
    const created = first.body.items.map((u: any) => u.createdAt);
    assert.deepEqual(created, [...created].sort().reverse());
    const second = await call(`${s.api}/users/manage/search`, { token: admin.token, body: { page: 2, search: '', sort: 'lastLogin' } });
    assert.equal(second.body.items.length, 8);

    const demo = await call(`${s.api}/users/manage/search`, { token: admin.token, body: { page: 1, search: 'DEMO', sort: 'newest' } });
    assert.deepEqual(demo.body.items.map((u: any) => [u.username, u.horseCount]), [['demo', 2]]);
    assert.ok(demo.body.items[0].analysisCount > 0);
    const byId = await call(`${s.api}/users/manage/search`, { token: admin.token, body: { page: 1, search: SEED_IDS.users.lena } });
    assert.equal(byId.body.total, 1);

    const { token } = await signIn(s.api, DEMO);
    const refused = await call(`${s.api}/users/manage/search`, { token, body: { page: 1, search: '', sort: 'newest' } });
    assert.equal(refused.status, 403);
    assertErrorBody(refused.body, 'FORBIDDEN');
  });

  it('deletes the caller\'s own account with its horses, after which its tokens stop working', async () => {
    const { token, refreshToken } = await signIn(s.api, DEMO);
    assert.equal((await call(`${s.api}/users/${SEED_IDS.users.lena}`, { method: 'DELETE', token })).status, 403);
    const gone = await call(`${s.api}/users/${SEED_IDS.users.demo}`, { method: 'DELETE', token });
    assert.equal(gone.status, 200);
    assert.equal((await call(`${s.api}/users/me`, { token })).status, 401);
    assert.equal((await call(`${s.api}/refresh-token`, { body: { refreshToken } })).status, 401);
    const lena = await signIn(s.api, LENA);
    const horses = await call(`${s.api}/horses`, { token: lena.token });
    assert.ok(!JSON.stringify(horses.body).includes(SEED_IDS.horses.aurora), 'the shared horse of the deleted account is gone');
    await call(`${s.base}/__control/reset`, { method: 'POST' });
  });
});
