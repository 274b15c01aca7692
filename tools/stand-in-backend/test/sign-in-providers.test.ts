import assert from 'node:assert/strict';
import { createHash, randomBytes } from 'node:crypto';
import { beforeEach, describe, it } from 'node:test';
import { PROVIDER_CLIENTS, DEMO, assertErrorBody, call, jwtPayload, seededStandIn, type Running } from './harness.js';

const GOOGLE = PROVIDER_CLIENTS.google;
const APPLE = PROVIDER_CLIENTS.apple;
const LOOPBACK = 'http://localhost:49152';

function pkce() {
  const verifier = randomBytes(32).toString('base64url');
  return { verifier, challenge: createHash('sha256').update(verifier).digest('base64url') };
}

// A GET that does not follow redirects: answers the status, the Location and the body text.
async function visit(url: string) {
  const response = await fetch(url, { redirect: 'manual' });
  return { status: response.status, location: response.headers.get('location'), text: await response.text() };
}

const unescape = (text: string) => text.replace(/&(amp|lt|gt|quot|#39);/g, (_m, e: string) => ({ amp: '&', lt: '<', gt: '>', quot: '"', '#39': "'" })[e]!);

// The fields of the form that Apple's page posts.
function formOf(html: string): { action: string; fields: Record<string, string> } {
  const action = unescape(/<form method="post" action="([^"]*)"/.exec(html)![1]!);
  const fields: Record<string, string> = {};
  for (const m of html.matchAll(/<input type="hidden" name="([^"]*)" value="([^"]*)">/g)) fields[unescape(m[1]!)] = unescape(m[2]!);
  return { action, fields };
}

describe('sign-in with Google and Apple', () => {
  const seeded = seededStandIn();
  let s: Running;
  beforeEach(() => ({ s } = seeded));

  const authorizeUrl = (query: Record<string, string>) => {
    const url = new URL(`${s.base}/providers/google/o/oauth2/v2/auth`);
    for (const [k, v] of Object.entries(query)) url.searchParams.set(k, v);
    return url.toString();
  };
  const googleQuery = (challenge: string, extra: Record<string, string> = {}) => ({
    client_id: GOOGLE.clientId,
    redirect_uri: LOOPBACK,
    response_type: 'code',
    scope: 'email profile openid',
    access_type: 'offline',
    state: 'state-1',
    code_challenge: challenge,
    code_challenge_method: 'S256',
    ...extra,
  });
  const exchange = (fields: Record<string, string>) =>
    call(`${s.base}/providers/google/token`, {
      method: 'POST',
      rawBody: new URLSearchParams(fields).toString(),
      headers: { 'content-type': 'application/x-www-form-urlencoded' },
    });
  const exchangeFields = (code: string, verifier: string) => ({
    code,
    client_id: GOOGLE.clientId,
    client_secret: GOOGLE.clientSecret,
    redirect_uri: LOOPBACK,
    grant_type: 'authorization_code',
    code_verifier: verifier,
  });
  // Runs Google's code flow as the application and the browser do; answers the identity token.
  const googleIdToken = async () => {
    const { verifier, challenge } = pkce();
    const back = new URL((await visit(authorizeUrl(googleQuery(challenge)))).location!);
    const token = await exchange(exchangeFields(back.searchParams.get('code')!, verifier));
    assert.equal(token.status, 200, JSON.stringify(token.body));
    return token.body.id_token as string;
  };
  const external = (body: Record<string, unknown>) => call(`${s.api}/login-external`, { body });

  it('signs a new person in with Google: code and state back on loopback, PKCE exchange, a new account that chooses a user name', async () => {
    const { verifier, challenge } = pkce();
    const redirect = await visit(authorizeUrl(googleQuery(challenge, { nonce: 'n-1' })));
    assert.equal(redirect.status, 302);
    const back = new URL(redirect.location!);
    assert.equal(back.origin + back.pathname, `${LOOPBACK}/`);
    assert.equal(back.searchParams.get('state'), 'state-1');
    const code = back.searchParams.get('code')!;
    // The code carries a "/", so it must be encoded wherever it travels.
    assert.match(code, /^4\//);
    assert.ok(redirect.location!.includes(encodeURIComponent(code)));

    const token = await exchange(exchangeFields(code, verifier));
    assert.equal(token.status, 200);
    assert.equal(token.body.token_type, 'Bearer');
    const claims = jwtPayload(token.body.id_token);
    assert.equal(claims.aud, GOOGLE.clientId);
    assert.equal(claims.email, 'nora.lind@example.com');
    assert.equal(claims.nonce, 'n-1');

    const first = await external({ provider: 'google', idToken: token.body.id_token, firstName: 'Nora', lastName: 'Lind' });
    assert.equal(first.status, 200);
    assert.equal(first.body.requiresUsername, true);
    assert.equal(first.body.isEmailVerified, true);
    assert.equal(first.body.email, 'nora.lind@example.com');
    assert.ok(first.body.token && first.body.refreshToken);

    const chosen = await call(`${s.api}/users/set-username`, { token: first.body.token, body: { username: 'nora' } });
    assert.equal(chosen.status, 200);
    assert.equal(chosen.body.username, 'nora');
    assert.equal(chosen.body.requiresUsername, false);
    const again = await call(`${s.api}/users/set-username`, { token: first.body.token, body: { username: 'nora2' } });
    assert.equal(again.status, 409);
    assertErrorBody(again.body, 'USERNAME_ALREADY_SET');

    // The same Google identity later finds the same account, now with its user name.
    const second = await external({ provider: 'google', idToken: await googleIdToken() });
    assert.equal(second.body.userId, first.body.userId);
    assert.equal(second.body.username, 'nora');
    assert.equal(second.body.requiresUsername, false);
  });

  it('refuses Google authorizations: foreign clients and return addresses on a page, the rest back at the loopback address', async () => {
    const { challenge } = pkce();
    const pages: [Record<string, string>, string][] = [
      [{ client_id: 'someone-else' }, 'invalid_client'],
      [{ redirect_uri: 'https://evil.example/callback' }, 'redirect_uri_mismatch'],
      [{ redirect_uri: 'http://192.168.1.5:49152' }, 'redirect_uri_mismatch'],
      [{ redirect_uri: 'http://localhost' }, 'redirect_uri_mismatch'],
    ];
    for (const [change, error] of pages) {
      const answer = await visit(authorizeUrl(googleQuery(challenge, change)));
      assert.equal(answer.status, 400, JSON.stringify(change));
      assert.ok(answer.text.includes(error), error);
    }
    const redirected: [Record<string, string>, string][] = [
      [{ state: '' }, 'invalid_request'],
      [{ code_challenge_method: 'plain' }, 'invalid_request'],
      [{ code_challenge: 'short' }, 'invalid_request'],
      [{ response_type: 'token' }, 'unsupported_response_type'],
      [{ scope: 'email profile' }, 'invalid_scope'],
    ];
    for (const [change, error] of redirected) {
      const answer = await visit(authorizeUrl(googleQuery(challenge, change)));
      assert.equal(answer.status, 302, JSON.stringify(change));
      const back = new URL(answer.location!);
      assert.equal(back.searchParams.get('error'), error);
      assert.equal(back.searchParams.get('code'), null);
    }
  });

  it('exchanges a code once, only with the client secret, the same return address and the matching verifier', async () => {
    const { verifier, challenge } = pkce();
    const issue = async () => new URL((await visit(authorizeUrl(googleQuery(challenge)))).location!).searchParams.get('code')!;
    const refusals: [(code: string) => Record<string, string>, number, string][] = [
      [(code) => ({ ...exchangeFields(code, verifier), client_secret: 'guess' }), 401, 'invalid_client'],
      [(code) => ({ ...exchangeFields(code, verifier), redirect_uri: 'http://localhost:1' }), 400, 'invalid_grant'],
      [(code) => ({ ...exchangeFields(code, pkce().verifier) }), 400, 'invalid_grant'],
      [(code) => ({ ...exchangeFields(code, verifier), grant_type: 'refresh_token' }), 400, 'unsupported_grant_type'],
    ];
    for (const [fields, status, error] of refusals) {
      const answer = await exchange(fields(await issue()));
      assert.equal(answer.status, status, error);
      assert.equal(answer.body.error, error);
    }
    const code = await issue();
    assert.equal((await exchange(exchangeFields(code, verifier))).status, 200);
    const replay = await exchange(exchangeFields(code, verifier));
    assert.equal(replay.status, 400);
    assert.equal(replay.body.error, 'invalid_grant');
    // A code whose exchange failed on its verifier is spent too.
    const spent = await issue();
    await exchange(exchangeFields(spent, pkce().verifier));
    assert.equal((await exchange(exchangeFields(spent, verifier))).body.error, 'invalid_grant');
    const json = await call(`${s.base}/providers/google/token`, { body: exchangeFields(await issue(), verifier) });
    assert.equal(json.body.error, 'invalid_request');
  });

  it('signs in with Apple: a form post to the backend, which sends the browser to the loopback port with the token and, the first time, the name', async () => {
    const authorize = (query: Record<string, string>) => {
      const url = new URL(`${s.base}/providers/apple/auth/authorize`);
      const all = { client_id: APPLE.servicesId, redirect_uri: `${s.api}/apple-auth-callback`, response_type: 'code id_token', scope: 'name email', response_mode: 'form_post', state: 'port:49153', nonce: 'nonce-1', ...query };
      for (const [k, v] of Object.entries(all)) url.searchParams.set(k, v);
      return visit(url.toString());
    };
    const post = (fields: Record<string, string>) =>
      fetch(`${s.api}/apple-auth-callback`, { method: 'POST', redirect: 'manual', body: new URLSearchParams(fields), headers: { 'content-type': 'application/x-www-form-urlencoded' } });

    const page = await authorize({});
    assert.equal(page.status, 200);
    const form = formOf(page.text);
    assert.equal(form.action, `${s.api}/apple-auth-callback`);
    assert.equal(form.fields.state, 'port:49153');
    assert.equal(jwtPayload(form.fields.id_token!).nonce, 'nonce-1');
    assert.deepEqual(JSON.parse(form.fields.user!).name, { firstName: 'Demo', lastName: 'Rider' });

    const back = await post(form.fields);
    assert.equal(back.status, 303);
    const location = back.headers.get('location')!;
    assert.match(location, /^http:\/\/127\.0\.0\.1:49153\/\?id_token=[^&]+&user=/);
    // Blanks travel as %20: the loopback server does not read "+" as a blank.
    assert.ok(!location.includes('+'));
    const loopback = new URL(location);
    assert.equal(loopback.searchParams.get('id_token'), form.fields.id_token);
    assert.equal(loopback.searchParams.get('user'), form.fields.user);

    // Apple names the person only at the first authorization; the account is the demo rider's.
    assert.equal(formOf((await authorize({})).text).fields.user, undefined);
    const signedIn = await call(`${s.api}/login-external`, { body: { provider: 'apple', idToken: form.fields.id_token, firstName: 'Demo', lastName: 'Rider' } });
    assert.equal(signedIn.status, 200);
    assert.equal(signedIn.body.email, DEMO.email);
    assert.equal(signedIn.body.requiresUsername, false);

    const pageRefusals: Record<string, string>[] = [{ nonce: '' }, { state: '' }, { client_id: 'x' }, { redirect_uri: 'https://evil.example/cb' }, { response_mode: 'query' }];
    for (const change of pageRefusals) {
      assert.equal((await authorize(change)).status, 400, JSON.stringify(change));
    }
    for (const state of ['port:', 'port:0', 'port:70000', 'localhost:49153', 'port:49153/evil']) {
      const refused = await post({ ...form.fields, state });
      assert.equal(refused.status, 400, state);
      assertErrorBody(await refused.json(), 'INVALID_STATE');
    }
  });

  it('lets a test switch a provider to refuse, and the person who signs in', async () => {
    const control = (provider: string, body: unknown) => call(`${s.base}/__control/providers/${provider}`, { body });
    assert.equal((await control('google', { deny: true })).body.deny, true);
    const { challenge } = pkce();
    const denied = new URL((await visit(authorizeUrl(googleQuery(challenge)))).location!);
    assert.equal(denied.searchParams.get('error'), 'access_denied');
    assert.equal(denied.searchParams.get('state'), 'state-1');

    await control('apple', { deny: true });
    const url = new URL(`${s.base}/providers/apple/auth/authorize`);
    for (const [k, v] of Object.entries({ client_id: APPLE.servicesId, redirect_uri: `${s.api}/apple-auth-callback`, response_type: 'code id_token', response_mode: 'form_post', state: 'port:5000', nonce: 'n' })) url.searchParams.set(k, v);
    const { fields } = formOf((await visit(url.toString())).text);
    assert.deepEqual(fields, { state: 'port:5000', error: 'access_denied' });
    const back = await fetch(`${s.api}/apple-auth-callback`, { method: 'POST', redirect: 'manual', body: new URLSearchParams(fields) });
    assert.equal(back.headers.get('location'), 'http://127.0.0.1:5000/?error=access_denied');

    await control('google', { deny: false, identity: { sub: 'lena-google', email: 'lena@pelmora.test' } });
    const lena = await external({ provider: 'google', idToken: await googleIdToken() });
    assert.equal(lena.body.username, 'lena');
    assert.equal((await control('nope', {})).status, 404);
    assert.equal((await control('google', { identity: { email: 5 } })).status, 400);
    assert.equal((await call(`${s.base}/__control/providers`)).body.google.identity.sub, 'lena-google');
    assert.equal((await call(`${s.base}/__control/providers`)).body.google.clientSecret, undefined);
  });

  it('refuses identity tokens that the provider did not sign for its client', async () => {
    const idToken = await googleIdToken();
    const forged = `${idToken.split('.').slice(0, 2).join('.')}.${randomBytes(256).toString('base64url')}`;
    const appleToken = await s.ctx.providers.signIdToken('apple', s.ctx.providers.settings.apple.identity, 'n');
    const cases: [Record<string, unknown>, number, string][] = [
      [{ provider: 'google', idToken: forged }, 401, 'INVALID_EXTERNAL_TOKEN'],
      [{ provider: 'google', idToken: appleToken }, 401, 'INVALID_EXTERNAL_TOKEN'],
      [{ provider: 'apple', idToken }, 401, 'INVALID_EXTERNAL_TOKEN'],
      [{ provider: 'google', idToken, clientId: 'another-client' }, 401, 'INVALID_EXTERNAL_TOKEN'],
      [{ provider: 'facebook', idToken }, 400, 'VALIDATION_ERROR'],
      [{ provider: 'google' }, 400, 'VALIDATION_ERROR'],
    ];
    for (const [body, status, code] of cases) {
      const answer = await external(body);
      assert.equal(answer.status, status, JSON.stringify(body).slice(0, 80));
      assertErrorBody(answer.body, code);
    }
    assert.equal((await external({ provider: 'google', idToken, clientId: GOOGLE.clientId })).status, 200);
  });
});
