import assert from 'node:assert/strict';
import { createHash, randomBytes } from 'node:crypto';
import { describe, test } from 'node:test';

import { invoke, useApp, type App } from '../harness/app.ts';
import { api, backend, origin, resetBackend, until } from '../harness/backend.ts';
import { recordEvents, recordedEvents } from '../harness/page.ts';

// The browser's part of a sign-in, played with plain HTTP: the stand-in's provider pages, their
// redirects to the application's loopback server, and what the loopback page's script sends.

const secret = () => randomBytes(32).toString('base64url');

// Follows redirects by hand, so that each hop is a plain request as a browser would send it.
async function follow(url: string, init: RequestInit = {}): Promise<{ url: string; response: Response }> {
  let response = await fetch(url, { ...init, redirect: 'manual' });
  while (response.status >= 301 && response.status <= 308) {
    url = new URL(response.headers.get('location')!, url).href;
    response = await fetch(url, { redirect: 'manual' });
  }
  return { url, response };
}

const htmlText = (text: string) =>
  text.replace(/&quot;/g, '"').replace(/&#39;/g, "'").replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&amp;/g, '&');

async function startServer(app: App, provider: 'google' | 'apple', args: Record<string, string>): Promise<number> {
  const started = await invoke(app, `start_${provider}_oauth_server`, args);
  assert.equal(started.ok, true, String(started.rejection));
  assert.equal(typeof started.value, 'number');
  return started.value as number;
}

describe('loopback sign-in servers', () => {
  const app = useApp();

  test('a Google redirect reaches the page as its code, for this attempt only', async () => {
    await resetBackend();
    await recordEvents(app.current(), 'google-oauth-code');
    const providers = await backend('/__control/providers');
    const state = secret();
    const verifier = secret();
    const port = await startServer(app.current(), 'google', { state });
    const redirectUri = `http://localhost:${port}`;

    const authorize = new URL(`${origin}/providers/google/o/oauth2/v2/auth`);
    authorize.search = new URLSearchParams({
      client_id: providers.google.clientId,
      redirect_uri: redirectUri,
      response_type: 'code',
      scope: 'email profile openid',
      state,
      code_challenge: createHash('sha256').update(verifier).digest('base64url'),
      code_challenge_method: 'S256',
    }).toString();
    const { url, response } = await follow(authorize.href);
    assert.equal(response.status, 200);
    assert.match(await response.text(), /Authenticating\.\.\./);
    const landed = new URL(url);
    assert.equal(landed.origin, redirectUri);
    assert.equal(landed.searchParams.get('state'), state);
    const code = landed.searchParams.get('code')!;
    assert.ok(code.startsWith('4/'), code);

    // What the loopback page's script posts; another page's guess of the state is refused.
    const post = (body: unknown) =>
      fetch(`${redirectUri}/callback`, {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', Origin: redirectUri },
        body: JSON.stringify(body),
      });
    assert.equal((await post({ token: 'forged', type: 'code', state: secret() })).status, 400);
    const answer = await post({ token: code, type: 'code', state });
    assert.equal(answer.status, 200);
    assert.equal(answer.headers.get('access-control-allow-origin'), null);
    assert.deepEqual(
      await until('the code event', async () => {
        const seen = await recordedEvents(app.current(), 'google-oauth-code');
        return seen.length ? seen : undefined;
      }),
      [code],
    );

    // The page exchanges the code with the verifier that only it holds.
    const exchange = await fetch(`${origin}/providers/google/token`, {
      method: 'POST',
      headers: { 'Content-Type': 'application/x-www-form-urlencoded' },
      body: new URLSearchParams({
        code,
        client_id: providers.google.clientId,
        client_secret: process.env.STANDIN_GOOGLE_CLIENT_SECRET ?? 'pelmora-dev-google-client-secret',
        redirect_uri: redirectUri,
        grant_type: 'authorization_code',
        code_verifier: verifier,
      }),
    });
    assert.equal(exchange.status, 200);
    assert.equal(typeof (await exchange.json()).id_token, 'string');
    // The attempt is over: its server no longer listens.
    await assert.rejects(fetch(`${redirectUri}/`));
  });

  test('an Apple sign-in comes back through the backend with the names', async () => {
    await resetBackend();
    await recordEvents(app.current(), 'apple-oauth-token');
    const providers = await backend('/__control/providers');
    const nonce = secret();
    const port = await startServer(app.current(), 'apple', { nonce });

    const authorize =
      `${origin}/providers/apple/auth/authorize?client_id=${encodeURIComponent(providers.apple.clientId)}` +
      `&redirect_uri=${encodeURIComponent(`${api}/apple-auth-callback`)}&response_type=code%20id_token&scope=name%20email` +
      `&response_mode=form_post&state=${encodeURIComponent(`port:${port}`)}&nonce=${nonce}`;
    const form = await (await fetch(authorize)).text();
    const action = htmlText(/<form method="post" action="([^"]+)"/.exec(form)![1]);
    const fields = new URLSearchParams();
    for (const [, name, value] of form.matchAll(/<input type="hidden" name="([^"]+)" value="([^"]*)">/g)) fields.set(name, htmlText(value));
    assert.ok(fields.get('id_token'));

    const { url, response } = await follow(action, { method: 'POST', body: fields });
    assert.equal(new URL(url).origin, `http://127.0.0.1:${port}`);
    assert.equal(response.status, 200);
    assert.match(await response.text(), /Login Successful/);

    const [payload] = await until('the Apple event', async () => {
      const seen = await recordedEvents(app.current(), 'apple-oauth-token');
      return seen.length ? seen : undefined;
    });
    const identity = providers.apple.identity;
    assert.deepEqual(payload, {
      id_token: fields.get('id_token'),
      user: { name: { firstName: identity.firstName, lastName: identity.lastName } },
    });
  });
});
