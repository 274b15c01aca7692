import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import { NAME_IDENTIFIER_CLAIM } from '../src/tokens.js';
import { DEMO, assertErrorBody, call, jwtPayload, signIn, startStandIn, type Running } from './harness.js';

describe('sign-in and tokens', () => {
  let s: Running;
  before(async () => {
    s = await startStandIn({ accessTokenSeconds: 2 });
  });
  after(() => s.stop());

  it('signs the demo account in by e-mail or user name with a JWT naming the user', async () => {
    for (const [path, body] of [
      ['/login-with-email', { email: DEMO.email, password: DEMO.password }],
      ['/login-with-username', { username: DEMO.username, password: DEMO.password }],
    ] as const) {
      const answer = await call(`${s.api}${path}`, { body });
      assert.equal(answer.status, 200, path);
      assert.equal(answer.body.email, DEMO.email);
      assert.equal(answer.body.username, DEMO.username);
      assert.equal(answer.body.isEmailVerified, true);
      assert.equal(answer.body.requiresUsername, false);
      assert.ok(answer.body.refreshToken.length >= 32);
      const claims = jwtPayload(answer.body.token);
      assert.equal(claims.sub, answer.body.userId);
      assert.equal(claims.nameid, answer.body.userId);
      assert.equal(claims[NAME_IDENTIFIER_CLAIM], answer.body.userId);
      assert.equal((claims.exp as number) - (claims.iat as number), 2);
    }
  });

  it('refuses bad sign-ins with the error body', async () => {
    const cases: [string, unknown, number, string][] = [
      ['/login-with-email', { email: DEMO.email, password: 'wrong' }, 401, 'INVALID_CREDENTIALS'],
      ['/login-with-email', { email: 'nobody@pelmora.test', password: 'x' }, 401, 'INVALID_CREDENTIALS'],
      ['/login-with-username', { username: DEMO.username, password: '' }, 400, 'VALIDATION_ERROR'],
      ['/login-with-email', [1, 2], 400, 'BAD_REQUEST'],
      ['/login-external', { provider: 'google', idToken: 'x' }, 401, 'INVALID_EXTERNAL_TOKEN'],
    ];
    for (const [path, body, status, code] of cases) {
      const answer = await call(`${s.api}${path}`, { body });
      assert.equal(answer.status, status, `${path} ${JSON.stringify(body)}`);
      assertErrorBody(answer.body, code);
    }
    const missing = await call(`${s.api}/login-with-username`, { body: {} });
    assert.deepEqual(Object.keys(missing.body.validationErrors).sort(), ['password', 'username']);
  });

  it('registers an account that must verify its e-mail before signing in', async () => {
    const account = { username: 'newrider', email: 'new@pelmora.test', password: 'long-enough-1', firstName: 'New', lastName: 'Rider' };
    const created = await call(`${s.api}/register`, { body: account });
    assert.equal(created.status, 201);
    assert.equal(created.body.requiresEmailVerification, true);

    const again = await call(`${s.api}/register`, { body: { ...account, username: 'other' } });
    assert.equal(again.status, 409);
    assertErrorBody(again.body, 'EMAIL_ALREADY_EXISTS');
    const sameName = await call(`${s.api}/register`, { body: { ...account, email: 'other@pelmora.test' } });
    assertErrorBody(sameName.body, 'USERNAME_ALREADY_EXISTS');
    const invalid = await call(`${s.api}/register`, { body: { ...account, email: 'not-an-address', password: 'short' } });
    assert.equal(invalid.status, 400);
    assert.deepEqual(Object.keys(invalid.body.validationErrors).sort(), ['email', 'password']);

    const login = await call(`${s.api}/login-with-email`, { body: { email: account.email, password: account.password } });
    assert.equal(login.status, 403);
    assert.equal(login.body.requiresEmailVerification, true);
    assert.equal(login.body.email, account.email);
  });

  it('rotates refresh tokens: each works once, a replay is refused with shouldLogout', async () => {
    const first = await signIn(s.api);
    const second = await call(`${s.api}/refresh-token`, { body: { refreshToken: first.refreshToken } });
    assert.equal(second.status, 200);
    assert.notEqual(second.body.refreshToken, first.refreshToken);
    assert.notEqual(second.body.token, first.token);
    assert.equal(jwtPayload(second.body.token).sub, first.userId);

    const replay = await call(`${s.api}/refresh-token`, { body: { refreshToken: first.refreshToken } });
    assert.equal(replay.status, 401);
    assertErrorBody(replay.body, 'INVALID_REFRESH_TOKEN');
    assert.equal(replay.body.shouldLogout, true);

    const empty = await call(`${s.api}/refresh-token`, { body: {} });
    assert.equal(empty.status, 400);
    assert.equal(empty.body.shouldLogout, true);

    const third = await call(`${s.api}/refresh-token`, { body: { refreshToken: second.body.refreshToken } });
    assert.equal(third.status, 200);
  });

  it('refuses an expired access token with 401 until the client refreshes', async () => {
    const pair = await signIn(s.api);
    assert.equal((await call(`${s.api}/horses`, { token: pair.token })).status, 200);
    // The access token lives two seconds here; exp has whole-second resolution, so a token made
    // late in a second still has more than one second left for the first call.
    await new Promise((r) => setTimeout(r, 3100));
    const stale = await call(`${s.api}/horses`, { token: pair.token });
    assert.equal(stale.status, 401);
    assertErrorBody(stale.body, 'UNAUTHORIZED');
    assert.equal(stale.body.shouldLogout, false);
    const renewed = await call(`${s.api}/refresh-token`, { body: { refreshToken: pair.refreshToken } });
    assert.equal((await call(`${s.api}/horses`, { token: renewed.body.token })).status, 200);
  });
});
