import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks, mockIpc, type MockIpc } from '$lib/native/mock';

const opened: string[] = [];
const exchanges: URLSearchParams[] = [];
const signIns: unknown[][] = [];

vi.mock('$lib/native/opener', () => ({
  openUrl: vi.fn((url: string) => Promise.resolve(void opened.push(url))),
}));
vi.mock('$lib/native/http', () => ({
  fetch: vi.fn((_url: string, init: RequestInit) => {
    exchanges.push(new URLSearchParams(init.body as string));
    return Promise.resolve(new Response(JSON.stringify({ id_token: 'google-id-token' })));
  }),
}));
vi.mock('../calls', () => ({
  loginWithExternal: vi.fn((...args: unknown[]) => {
    signIns.push(args);
    return Promise.resolve({
      token: 't',
      refreshToken: 'r',
      username: 'u',
      email: 'e',
      isEmailVerified: true,
    });
  }),
}));

const { BrowserSignIn } = await import('./browser-sign-in.svelte');

const PORT = 53121;
let native: MockIpc;
const hooks = { browserOpened: vi.fn(), signedIn: vi.fn(), failed: vi.fn() };

function startedWith(): URL {
  return new URL(opened.at(-1) ?? '');
}

/** An unsigned identity token with the given claims (only its payload is read here). */
const idToken = (claims: Record<string, unknown>) =>
  `e30.${btoa(JSON.stringify(claims)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_')}.sig`;

const settle = () => vi.advanceTimersByTimeAsync(0);

beforeEach(() => {
  vi.useFakeTimers();
  opened.length = 0;
  exchanges.length = 0;
  signIns.length = 0;
  for (const hook of Object.values(hooks)) hook.mockClear();
  vi.spyOn(console, 'error').mockImplementation(() => {});
  native = mockIpc((cmd) => (cmd.startsWith('start_') ? PORT : null));
  localStorage.setItem('pelmora_block_deeplink', '1');
});
afterEach(() => {
  vi.useRealTimers();
  clearMocks();
});

describe('Google', () => {
  it('sends state and PKCE, exchanges the code with the verifier and ends the attempt', async () => {
    const signIn = new BrowserSignIn(hooks);
    await signIn.start('Google');
    expect(localStorage.getItem('pelmora_block_deeplink')).toBeNull();
    const url = startedWith();
    expect(Object.fromEntries(url.searchParams)).toMatchObject({
      client_id: 'pelmora-desktop-dev.apps.stand-in.test',
      redirect_uri: `http://localhost:${PORT}`,
      response_type: 'code',
      scope: 'email profile openid',
      access_type: 'offline',
      code_challenge_method: 'S256',
    });
    expect(url.searchParams.get('state')).toMatch(/^[\w-]{43}$/);
    expect(hooks.browserOpened).toHaveBeenCalledWith('Google');

    native.emit('google-oauth-code', '4/code');
    await settle();

    const form = Object.fromEntries(exchanges[0] ?? []);
    expect(form).toMatchObject({
      code: '4/code',
      client_id: 'pelmora-desktop-dev.apps.stand-in.test',
      client_secret: 'pelmora-dev-google-client-secret',
      redirect_uri: `http://localhost:${PORT}`,
      grant_type: 'authorization_code',
    });
    const digest = await crypto.subtle.digest('SHA-256', new TextEncoder().encode(form.code_verifier));
    const challenge = btoa(String.fromCharCode(...new Uint8Array(digest)))
      .replace(/\+/g, '-')
      .replace(/\//g, '_')
      .replace(/=+$/, '');
    expect(url.searchParams.get('code_challenge')).toBe(challenge);
    expect(signIns).toEqual([['google', 'google-id-token']]);
    expect(hooks.signedIn).toHaveBeenCalledTimes(1);
    expect(signIn.pendingProvider).toBeNull();
    expect(localStorage.getItem('pelmora_block_deeplink')).toBe('1');
    expect(native.listenerCount('google-oauth-code') + native.listenerCount('google-oauth-token')).toBe(0);
  });

  it('a second click while an attempt is pending starts nothing', async () => {
    const signIn = new BrowserSignIn(hooks);
    await signIn.start('Google');
    await signIn.start('Apple');
    expect(native.listenerCount('apple-oauth-token')).toBe(0);
    expect(opened).toHaveLength(1);
  });
});

describe('an attempt that gets no result', () => {
  it('fails after five minutes; its listeners are gone, so a late result signs nobody in', async () => {
    const signIn = new BrowserSignIn(hooks);
    await signIn.start('Google');
    await vi.advanceTimersByTimeAsync(299_999);
    expect(hooks.failed).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(hooks.failed).toHaveBeenCalledWith('Google');
    expect(console.error).toHaveBeenCalledWith('Google login failed:', new Error('External login timed out'));
    expect(signIn.pendingProvider).toBeNull();

    native.emit('google-oauth-token', 'late');
    await settle();
    expect(signIns).toEqual([]);
  });

  it('fails 3 s after the user came back from the browser, unless the result comes first', async () => {
    const signIn = new BrowserSignIn(hooks);
    await signIn.start('Google');
    signIn.visibilityChanged(false);
    await vi.advanceTimersByTimeAsync(5000);
    expect(hooks.failed).not.toHaveBeenCalled();

    signIn.visibilityChanged(true);
    signIn.visibilityChanged(false);
    await vi.advanceTimersByTimeAsync(2999);
    native.emit('google-oauth-token', 'in-time');
    await settle();
    await vi.advanceTimersByTimeAsync(10);
    expect(hooks.signedIn).toHaveBeenCalledTimes(1);
    expect(hooks.failed).not.toHaveBeenCalled();

    await signIn.start('Apple');
    signIn.visibilityChanged(true);
    signIn.visibilityChanged(false);
    await vi.advanceTimersByTimeAsync(3000);
    expect(console.error).toHaveBeenCalledWith(
      'Apple login failed:',
      new Error('External login was cancelled'),
    );
  });
});

describe('Apple', () => {
  it('names the port in the state, and accepts only a token that claims the nonce', async () => {
    const signIn = new BrowserSignIn(hooks);
    await signIn.start('Apple');
    const url = startedWith();
    expect(url.searchParams.get('state')).toBe(`port:${PORT}`);
    expect(opened[0]).toContain('response_type=code%20id_token&scope=name%20email&response_mode=form_post');
    const nonce = url.searchParams.get('nonce');

    native.emit('apple-oauth-token', { id_token: idToken({ nonce: 'other' }), user: { name: {} } });
    await settle();
    expect(signIns).toEqual([]);
    expect(hooks.failed).toHaveBeenCalledWith('Apple');

    await signIn.start('Apple');
    const second = startedWith().searchParams.get('nonce');
    expect(second).not.toBe(nonce);
    const token = idToken({ nonce: second });
    native.emit('apple-oauth-token', {
      id_token: token,
      user: { name: { firstName: 'Zoë', lastName: null } },
    });
    await settle();
    expect(signIns).toEqual([['apple', token, 'Zoë', null]]);
  });
});

describe('links of the application scheme', () => {
  it('count only for the pending attempt of their provider with its state', async () => {
    const signIn = new BrowserSignIn(hooks);
    signIn.handleLink('pelmora://google-callback?code=4/x&state=s');
    await signIn.start('Google');
    const state = startedWith().searchParams.get('state') ?? '';

    signIn.handleLink('pelmora://google-callback?code=4/x&state=forged');
    signIn.handleLink(`pelmora://apple-callback?id_token=t&state=${state}`);
    await settle();
    expect(exchanges).toEqual([]);
    expect(signIn.pendingProvider).toBe('Google');

    signIn.handleLink(`test.stand-in.apps.pelmora-mobile-dev:/oauthredirect?code=4/y&state=${state}`);
    await settle();
    expect(Object.fromEntries(exchanges[0] ?? [])).toMatchObject({
      code: '4/y',
      client_id: 'pelmora-mobile-dev.apps.stand-in.test',
      redirect_uri: 'test.stand-in.apps.pelmora-mobile-dev:/oauthredirect',
    });
    expect(exchanges[0]?.has('client_secret')).toBe(false);
    expect(signIns).toEqual([['google', 'google-id-token']]);
  });

  it.each([
    ['an error', '?error=access_denied&state={state}', 'access_denied'],
    ['no result', '?state={state}', 'Google callback did not contain a token or code'],
  ])('with %s fail the attempt', async (_case, query, message) => {
    const signIn = new BrowserSignIn(hooks);
    await signIn.start('Google');
    const state = startedWith().searchParams.get('state') ?? '';
    signIn.handleLink(`pelmora://google-callback${query.replace('{state}', state)}`);
    expect(console.error).toHaveBeenCalledWith('Google login failed:', new Error(message));
    expect(hooks.failed).toHaveBeenCalledTimes(1);
  });
});
