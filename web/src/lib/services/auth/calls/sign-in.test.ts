import { beforeEach, describe, expect, it, vi } from 'vitest';

// Every effect of a sign-in is recorded in one list, so that the test sees their order.
const effects: string[] = [];
const logoutDone = { release: () => {}, running: Promise.resolve() };
const answers: Response[] = [];
const requests: { url: string; body: Record<string, unknown> }[] = [];

vi.mock('$lib/native/http', () => ({
  fetch: vi.fn((url: string, init: RequestInit) => {
    effects.push('request');
    requests.push({ url, body: JSON.parse(init.body as string) as Record<string, unknown> });
    return Promise.resolve(answers.shift() ?? new Response('{}', { status: 500 }));
  }),
}));
vi.mock('../sign-out', () => ({
  keptAtSignIn: vi.fn(() => []),
  resetAccountScopedState: vi.fn((reason: string) => Promise.resolve(void effects.push(`reset ${reason}`))),
  waitForLogout: vi.fn(async () => {
    await logoutDone.running;
    effects.push('sign-out over');
  }),
}));
vi.mock('../stored-session', () => ({
  storeSessionTokens: vi.fn((token: string, refresh: string, userId?: string, email?: string) =>
    Promise.resolve(void effects.push(`store ${token} ${refresh} ${userId} ${email}`)),
  ),
  activateUploadQueueForUser: vi.fn((claim: boolean) =>
    Promise.resolve(void effects.push(`queue claim=${claim}`)),
  ),
  startTokenRefreshTimer: vi.fn(() => void effects.push('refresh timer')),
}));
vi.mock('$lib/api/account-generation', () => ({
  completeAccountSwitch: vi.fn(() => void effects.push('switch complete')),
}));
vi.mock('../state', () => ({
  getCurrentUserId: vi.fn(() => 'user-1'),
  lostSession: { set: vi.fn() },
  setCurrentUser: vi.fn((user: { username: string }) => void effects.push(`user ${user.username}`)),
}));

const { loginUser, loginWithExternal } = await import('./sign-in');

const json = (status: number, body: unknown, statusText = '') =>
  new Response(JSON.stringify(body), { status, statusText });
const signInAnswer = {
  token: 'access',
  refreshToken: 'refresh',
  username: 'rider',
  email: 'rider@example.com',
};

beforeEach(() => {
  effects.length = 0;
  requests.length = 0;
  answers.length = 0;
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('a successful sign-in', () => {
  it('waits for a running sign-out, then resets, stores, sets the user and starts the session', async () => {
    let release!: () => void;
    logoutDone.running = new Promise<void>((resolve) => (release = resolve));
    answers.push(json(200, signInAnswer));

    const result = loginUser('Rider@Example.com', 'secret');
    await Promise.resolve();
    expect(effects).toEqual([]);
    release();

    expect(await result).toEqual({ success: true });
    expect(effects).toEqual([
      'sign-out over',
      'request',
      'reset email login',
      'store access refresh Rider@Example.com Rider@Example.com',
      'user rider',
      'switch complete',
      'queue claim=false',
      'refresh timer',
    ]);
    logoutDone.running = Promise.resolve();
  });

  it.each([
    [
      'rider',
      '/login-with-username',
      { username: 'rider', password: 'pw' },
      'username login',
      'rider rider@example.com',
    ],
    ['a@b', '/login-with-email', { email: 'a@b', password: 'pw' }, 'email login', 'a@b a@b'],
  ])('identifier %s goes to %s', async (identifier, path, body, reason, ids) => {
    answers.push(json(200, signInAnswer));
    await loginUser(identifier, 'pw');
    expect(requests).toEqual([{ url: `http://127.0.0.1:7071/api${path}`, body }]);
    expect(effects).toContain(`reset ${reason}`);
    expect(effects).toContain(`store access refresh ${ids}`);
  });

  it('an outside sign-in stores the answer e-mail as user id and leaves out missing names', async () => {
    answers.push(json(200, signInAnswer));
    await loginWithExternal('apple', 'id-token', null, 'Smith');
    expect(requests[0]?.body).toEqual({ provider: 'apple', idToken: 'id-token', lastName: 'Smith' });
    expect(effects).toContain('reset external login');
    expect(effects).toContain('store access refresh rider@example.com rider@example.com');
  });
});

describe('a refused sign-in', () => {
  it.each([
    [
      'e-mail 401 ignores the body',
      'a@b',
      json(401, { error: 'x' }),
      { message: 'Invalid email or password.' },
    ],
    ['name 401', 'rider', json(401, {}), { message: 'Invalid username or password.' }],
    [
      '423',
      'rider',
      json(423, { error: 'x' }),
      { message: 'Account blocked due to failed attempts. Check your email for instructions.' },
    ],
    [
      'unverified e-mail without address: the typed one',
      'a@b',
      json(403, { requiresEmailVerification: true }),
      {
        message: 'Please verify your email before logging in.',
        requiresEmailVerification: true,
        email: 'a@b',
      },
    ],
    [
      'unverified user name without address: none',
      'rider',
      json(403, { requiresEmailVerification: true, error: 'Verify first' }),
      { message: 'Verify first', requiresEmailVerification: true, email: '' },
    ],
    ['body error', 'rider', json(400, { error: 'Nope', message: 'm' }), { message: 'Nope' }],
    ['body message', 'rider', json(400, { message: 'm' }), { message: 'm' }],
    ['empty body object', 'rider', json(400, {}), { message: 'Login failed' }],
    [
      'not JSON: status text',
      'rider',
      new Response('<html>', { status: 502, statusText: 'Bad Gateway' }),
      { message: 'Bad Gateway' },
    ],
    [
      'not JSON, no status text',
      'rider',
      new Response('<html>', { status: 502 }),
      { message: 'Invalid credentials. Please try again.' },
    ],
  ])('%s', async (_case, identifier, answer, expected) => {
    answers.push(answer);
    expect(await loginUser(identifier, 'pw')).toEqual({ success: false, ...expected });
    expect(effects).not.toContain('refresh timer');
  });

  it('blank credentials are refused without a request', async () => {
    expect(await loginUser('', 'pw')).toEqual({
      success: false,
      message: 'Email/username and password are required',
    });
    expect(requests).toEqual([]);
  });
});
