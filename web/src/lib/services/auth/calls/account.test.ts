import { get } from 'svelte/store';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { wireBackendAsAtStart } from '../../testing';
import { currentUser, setCurrentUser } from '../state';

const answers: (Response | Error)[] = [];
const requests: { url: string; init: RequestInit }[] = [];

vi.mock('$lib/native/http', () => ({
  fetch: vi.fn((url: string, init: RequestInit) => {
    requests.push({ url, init });
    const answer = answers.shift();
    if (answer instanceof Error) return Promise.reject(answer);
    return Promise.resolve(answer ?? new Response('{}'));
  }),
}));

const { confirmPasswordReset, requestPasswordReset, resendVerificationEmail, setUsername } =
  await import('./account');
const { confirmEmailChange, verifyEmail } = await import('./email-links');

const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status });

beforeEach(async () => {
  await wireBackendAsAtStart();
  answers.length = 0;
  requests.length = 0;
  currentUser.set(null);
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('resendVerificationEmail', () => {
  it.each([
    ['success', json(200, {}), { success: true }],
    [
      'a repeat within the minute',
      json(429, { error: 'Too soon', retryAfterSeconds: 42 }),
      { success: false, message: 'Too soon', retryAfterSeconds: 42 },
    ],
    [
      'zero seconds are left out',
      json(400, { message: 'm', retryAfterSeconds: 0 }),
      { success: false, message: 'm' },
    ],
    ['no text', json(500, {}), { success: false, message: 'Failed to resend verification email' }],
    ['transport failure', new Error('offline'), { success: false, message: 'offline' }],
  ])('%s', async (_case, answer, expected) => {
    answers.push(answer);
    expect(await resendVerificationEmail('a@b')).toEqual(expected);
  });
});

describe('password reset', () => {
  it.each([
    ['a JSON message is shown', json(400, { message: 'Unknown address', error: 'x' }), 'Unknown address'],
    ['JSON without message', json(400, { error: 'x' }), 'Failed to request password reset'],
    ['not JSON: the status text', new Response('oops', { status: 503, statusText: 'Down' }), 'Down'],
  ])('request: %s', async (_case, answer, message) => {
    answers.push(answer);
    await expect(requestPasswordReset('a@b')).rejects.toThrow(message);
  });

  it('confirm sends token and new password, and a success body that is not JSON fails', async () => {
    answers.push(new Response('done'));
    await expect(confirmPasswordReset('t+/=', 'N3w!pass')).rejects.toThrow();
    expect(JSON.parse(requests[0]?.init.body as string)).toEqual({ token: 't+/=', newPassword: 'N3w!pass' });
  });
});

describe('setUsername', () => {
  it('needs a token, sends it as bearer and takes the chosen name', async () => {
    await expect(setUsername('rider')).rejects.toThrow('Not authenticated');
    setCurrentUser({
      token: 'tk',
      refreshToken: 'r',
      username: '',
      email: 'e',
      isEmailVerified: true,
      requiresUsername: true,
    });
    answers.push(json(200, { username: 'rider' }));

    await setUsername('rider');

    expect(new Headers(requests[0]?.init.headers).get('authorization')).toBe('Bearer tk');
    expect(get(currentUser)).toMatchObject({ username: 'rider', requiresUsername: false });
    expect(JSON.parse(localStorage.getItem('pelmora_user') ?? '{}')).toMatchObject({ username: 'rider' });
  });

  it('a refusal gives the body error, else the fixed text', async () => {
    setCurrentUser({ token: 'tk', refreshToken: 'r', username: '', email: 'e', isEmailVerified: true });
    answers.push(json(409, { error: 'Taken' }), json(500, {}));
    await expect(setUsername('a')).rejects.toThrow('Taken');
    await expect(setUsername('a')).rejects.toThrow('Failed to set username');
  });
});

describe('e-mail links', () => {
  it('percent-encodes the token into the request', async () => {
    await verifyEmail('a+b/c=');
    expect(requests[0]?.url).toBe('http://127.0.0.1:7071/api/users/verify-email?token=a%2Bb%2Fc%3D');
  });

  it.each([
    [
      'refused with a message',
      json(400, { message: 'Expired' }),
      { ok: false, unreachable: false, message: 'Expired' },
    ],
    [
      'refused without one',
      json(400, {}),
      { ok: false, unreachable: false, message: 'Email change confirmation failed' },
    ],
    [
      'refused, not JSON',
      new Response('x', { status: 400 }),
      { ok: false, unreachable: false, message: 'Invalid or expired token' },
    ],
    [
      'unreachable',
      new Error('offline'),
      { ok: false, unreachable: true, message: 'Failed to confirm email change' },
    ],
    ['confirmed', json(200, {}), { ok: true }],
  ])('an e-mail change %s', async (_case, answer, expected) => {
    answers.push(answer);
    expect(await confirmEmailChange('t')).toEqual(expected);
  });
});
