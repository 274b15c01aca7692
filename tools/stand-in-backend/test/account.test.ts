import assert from 'node:assert/strict';
import { beforeEach, describe, it } from 'node:test';
import { SEED_IDS } from '../src/seed.js';
import { DEMO, LENA, assertErrorBody, call, seededStandIn, signIn, type Running } from './harness.js';

describe('account e-mails, lock, password reset and e-mail change', () => {
  const seeded = seededStandIn();
  let s: Running, demo: string;
  beforeEach(() => ({ s, demo } = seeded));

  const outbox = async (query = '') => (await call(`${s.base}/__control/outbox${query}`)).body.emails as any[];
  const lastLink = async (to: string, kind: string) => {
    const emails = await outbox(`?to=${encodeURIComponent(to)}&kind=${kind}`);
    assert.ok(emails.length > 0, `an e-mail ${kind} to ${to}`);
    return new URL(emails.at(-1).link);
  };
  const emailLogin = (email: string, password: string) => call(`${s.api}/login-with-email`, { body: { email, password } });

  it('mails a verification link at sign-up; the link verifies once and opens the account', async () => {
    const account = { username: 'mia', email: 'mia@pelmora.test', password: 'Mia-pass-1!', firstName: 'Mia', lastName: 'Hart' };
    assert.equal((await call(`${s.api}/register`, { body: account })).status, 201);
    const link = await lastLink(account.email, 'verify-email');
    assert.equal(link.origin, s.base, 'on the site, which is the stand-in unless set');
    assert.equal(link.pathname, '/verify-email');
    // The token is base64 with "+", "/" or "=": the link carries it percent-encoded.
    const token = link.searchParams.get('token')!;
    assert.match(token, /^[A-Za-z0-9+/]{43}=$/);
    assert.ok(link.search.includes(encodeURIComponent(token)));
    assert.equal((await emailLogin(account.email, account.password)).status, 403);

    const verify = (t: string) => call(`${s.api}/users/verify-email?token=${encodeURIComponent(t)}`);
    const verified = await verify(token);
    assert.equal(verified.status, 200);
    assert.equal(typeof verified.body.message, 'string');
    assert.equal((await emailLogin(account.email, account.password)).status, 200);
    for (const [t, code] of [[token, 'INVALID_TOKEN'], ['unknown', 'INVALID_TOKEN'], ['', 'VALIDATION_ERROR']]) {
      const refused = await verify(t!);
      assert.equal(refused.status, 400, t);
      assertErrorBody(refused.body, code!);
    }
    assert.equal((await call(`${s.api}/users/verify-email`)).body.message, 'Token is required.');

    // A "+" sent as it is reads as a blank: only the encoded token is found.
    const user = SEED_IDS.users.lena;
    s.ctx.store.accountTokens.set('a+b/c=', { kind: 'verify-email', userId: user, newEmail: null, createdAtMs: Date.now(), expiresAtMs: Date.now() + 60_000 });
    assert.equal((await call(`${s.api}/users/verify-email?token=a+b/c=`)).status, 400);
    assert.equal((await verify('a+b/c=')).status, 200);
  });

  it('resends a verification e-mail at most once a minute per address, without telling which addresses have accounts', async () => {
    await call(`${s.api}/register`, { body: { username: 'ole', email: 'ole@pelmora.test', password: 'Ole-pass-1!', firstName: 'Ole', lastName: 'Berg' } });
    const resend = (email: string) => call(`${s.api}/users/resend-verification`, { body: { email } });
    const first = await resend('OLE@pelmora.test');
    assert.equal(first.status, 200);
    assert.equal((await outbox('?to=ole@pelmora.test&kind=verify-email')).length, 2);

    const again = await resend('ole@pelmora.test');
    assert.equal(again.status, 429);
    assertErrorBody(again.body, 'RATE_LIMIT_EXCEEDED');
    assert.ok(again.body.retryAfterSeconds >= 59 && again.body.retryAfterSeconds <= 60, String(again.body.retryAfterSeconds));
    assert.equal(again.headers.get('retry-after'), String(again.body.retryAfterSeconds));

    // A minute later the address may ask again.
    s.ctx.store.verificationResends.set('ole@pelmora.test', Date.now() - 60_001);
    assert.equal((await resend('ole@pelmora.test')).status, 200);
    assert.equal((await outbox('?to=ole@pelmora.test&kind=verify-email')).length, 3);

    // Unknown and verified addresses get the same answer and no e-mail.
    for (const email of ['nobody@pelmora.test', DEMO.email]) {
      const answer = await resend(email);
      assert.equal(answer.status, 200);
      assert.equal(answer.body.message, first.body.message);
      assert.deepEqual(await outbox(`?to=${email}`), []);
    }
    assert.equal((await resend('not-an-address')).status, 400);
  });

  it('locks an account at the fifth wrong password in a row and mails a way back in', async () => {
    const byName = (password: string) => call(`${s.api}/login-with-username`, { body: { username: DEMO.username, password } });
    const answers = [];
    for (let i = 0; i < 4; i++) answers.push((await (i % 2 ? byName('wrong') : emailLogin(DEMO.email, 'wrong'))).status);
    assert.deepEqual(answers, [401, 401, 401, 401]);
    const locking = await emailLogin(DEMO.email, 'wrong');
    assert.equal(locking.status, 423);
    assertErrorBody(locking.body, 'ACCOUNT_LOCKED');
    assert.equal(locking.body.shouldRetry, false);
    // Locked, the right password does not open the account either.
    assert.equal((await byName(DEMO.password)).status, 423);
    const link = await lastLink(DEMO.email, 'account-locked');
    assert.equal(link.pathname, '/resetpassword/confirm');

    // A sign-in that succeeds in between starts the count again.
    assert.equal((await emailLogin(LENA.email, 'wrong')).status, 401);
    assert.equal((await emailLogin(LENA.email, LENA.password)).status, 200);
    for (let i = 0; i < 4; i++) assert.equal((await emailLogin(LENA.email, 'wrong')).status, 401);
    // Unknown accounts never lock.
    for (let i = 0; i < 6; i++) assert.equal((await emailLogin('nobody@pelmora.test', 'wrong')).status, 401);

    const reset = await call(`${s.api}/users/password-reset/confirm`, { body: { token: link.searchParams.get('token'), newPassword: 'New-demo-pass-1' } });
    assert.equal(reset.status, 200);
    assert.equal((await emailLogin(DEMO.email, 'New-demo-pass-1')).status, 200);
  });

  it('resets a forgotten password through the mailed link, once, and ends the sessions of the account', async () => {
    const before = await signIn(s.api, LENA);
    const request = await call(`${s.api}/users/password-reset`, { body: { email: LENA.email } });
    assert.equal(request.status, 200);
    const unknown = await call(`${s.api}/users/password-reset`, { body: { email: 'nobody@pelmora.test' } });
    assert.equal(unknown.body.message, request.body.message);
    assert.deepEqual(await outbox('?to=nobody@pelmora.test'), []);

    const link = await lastLink(LENA.email, 'password-reset');
    assert.equal(link.pathname, '/resetpassword/confirm');
    const token = link.searchParams.get('token')!;
    const confirm = (body: unknown) => call(`${s.api}/users/password-reset/confirm`, { body });
    // A refused new password leaves the link usable.
    for (const newPassword of ['short', 'x'.repeat(101)]) {
      const refused = await confirm({ token, newPassword });
      assert.equal(refused.status, 400);
      assert.ok(refused.body.validationErrors.newPassword);
    }
    assert.equal((await confirm({ token, newPassword: 'x'.repeat(100) })).status, 200);
    const replay = await confirm({ token, newPassword: 'Another-pass-1' });
    assert.equal(replay.status, 400);
    assertErrorBody(replay.body, 'INVALID_TOKEN');
    assert.equal((await emailLogin(LENA.email, LENA.password)).status, 401);
    assert.equal((await emailLogin(LENA.email, 'x'.repeat(100))).status, 200);
    assert.equal((await call(`${s.api}/refresh-token`, { body: { refreshToken: before.refreshToken } })).status, 401);

    // A link is good for one hour.
    await call(`${s.api}/users/password-reset`, { body: { email: LENA.email } });
    const late = (await lastLink(LENA.email, 'password-reset')).searchParams.get('token')!;
    s.ctx.store.accountTokens.get(late)!.expiresAtMs = Date.now() - 1;
    assertErrorBody((await confirm({ token: late, newPassword: 'Another-pass-1' })).body, 'INVALID_TOKEN');
  });

  it('changes the e-mail address when the link mailed to the new one is opened', async () => {
    const change = (id: string, body: unknown, token = demo) => call(`${s.api}/users/${encodeURIComponent(id)}/change-email`, { token, body });
    const status = async () => (await call(`${s.api}/users/${SEED_IDS.users.demo}/email-change-status`, { token: demo })).body;
    assert.deepEqual(await status(), { hasPendingChange: false, currentEmail: DEMO.email, newEmail: null, expiresAt: null });

    const refusals: [string, unknown, number, string][] = [
      [SEED_IDS.users.lena, { newEmail: 'x@pelmora.test' }, 403, 'FORBIDDEN'],
      ['00000000-0000-4000-8000-000000000000', { newEmail: 'x@pelmora.test' }, 404, 'NOT_FOUND'],
      [SEED_IDS.users.demo, { newEmail: 'not-an-address' }, 400, 'VALIDATION_ERROR'],
      [SEED_IDS.users.demo, { newEmail: DEMO.email.toUpperCase() }, 400, 'VALIDATION_ERROR'],
      [SEED_IDS.users.demo, { newEmail: LENA.email }, 400, 'EMAIL_ALREADY_EXISTS'],
    ];
    for (const [id, body, code, errorCode] of refusals) {
      const answer = await change(id, body);
      assert.equal(answer.status, code, JSON.stringify(body));
      assertErrorBody(answer.body, errorCode);
    }
    assert.match((await change(SEED_IDS.users.demo, { newEmail: LENA.email })).body.message, /already in use/);

    const requested = await change(SEED_IDS.users.demo, { newEmail: 'rider@pelmora.test' });
    assert.equal(requested.status, 200);
    const pending = await status();
    assert.equal(pending.hasPendingChange, true);
    assert.equal(pending.newEmail, 'rider@pelmora.test');
    assert.equal(pending.expiresAt, requested.body.expiresAt);
    assert.equal((await outbox(`?to=${DEMO.email}&kind=email-change-notice`)).length, 1);

    const link = await lastLink('rider@pelmora.test', 'email-change');
    assert.equal(link.pathname, '/confirm-email-change');
    const confirm = (token: string) => call(`${s.api}/confirm-email-change?token=${encodeURIComponent(token)}`);
    const confirmed = await confirm(link.searchParams.get('token')!);
    assert.equal(confirmed.status, 200);
    assert.equal(confirmed.body.email, 'rider@pelmora.test');
    assert.equal((await status()).hasPendingChange, false);
    assert.equal((await emailLogin('rider@pelmora.test', DEMO.password)).status, 200);
    assert.equal((await emailLogin(DEMO.email, DEMO.password)).status, 401);
    assertErrorBody((await confirm(link.searchParams.get('token')!)).body, 'INVALID_TOKEN');
    assertErrorBody((await call(`${s.api}/confirm-email-change`)).body, 'VALIDATION_ERROR');
  });

  it('lets a new account from an outside sign-in choose a free user name of 3 to 20 characters without blanks', async () => {
    const identity = { sub: 'sam-1', email: 'sam@example.com', emailVerified: true, firstName: 'Sam', lastName: null };
    const idToken = await s.ctx.providers.signIdToken('google', identity, null);
    const { token } = (await call(`${s.api}/login-external`, { body: { provider: 'google', idToken } })).body;
    const choose = (username: unknown) => call(`${s.api}/users/set-username`, { token, body: { username } });
    const refusals: [unknown, number][] = [['', 400], ['ab', 400], ['a'.repeat(21), 400], ['sam smith', 400], [7, 400], ['LENA', 409]];
    for (const [username, status] of refusals) assert.equal((await choose(username)).status, status, String(username));
    assert.equal((await call(`${s.api}/users/set-username`, { body: { username: 'sam' } })).status, 401);
    assert.equal((await choose('  sam_1  ')).body.username, 'sam_1');
    const me = (await call(`${s.api}/users/me`, { token })).body;
    assert.equal(me.username, 'sam_1');
    assert.equal(me.firstName, 'Sam');
  });
});
