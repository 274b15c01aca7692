import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { clearMocks } from '$lib/native/mock';
import { FAKE_API_BASE, fakeNative, type FakeNative } from '../native/testing/fake-native';
import { beginAccountSwitch, completeAccountSwitch, getAccountGeneration } from './account-generation';
import { mockIpc } from '$lib/native/mock';
import { BACKEND_TIMED_OUT, sendToBackend, type BackendCall, type Signing } from './backend';
import { unwireBackendDoor, wireBackendDoor } from './backend-wiring';
import { AccountChangedError } from './errors';
import { apiRequest } from './request';

const tokens = {
  valid: vi.fn<() => Promise<string | null>>(),
  held: vi.fn<() => string | null>(),
  refresh: vi.fn<() => Promise<string | null>>(),
};
let native: FakeNative;

beforeEach(() => {
  wireBackendDoor({ tokens, reportFailure: () => Promise.resolve() });
  tokens.valid.mockResolvedValue('valid-token');
  tokens.held.mockReturnValue('held-token');
  native = fakeNative({ http: () => ({ status: 204 }) });
});
afterEach(() => {
  clearMocks();
  unwireBackendDoor();
});

const sent = () => native.requests[0]?.headers ?? {};

describe('signing', () => {
  it.each<{ signing: Signing; valid: string | null; held: string | null; bearer: string | undefined }>([
    { signing: 'session', valid: 'valid-token', held: 'held-token', bearer: 'Bearer valid-token' },
    { signing: 'session-if-any', valid: 'valid-token', held: null, bearer: 'Bearer valid-token' },
    { signing: 'session-if-any', valid: null, held: 'held-token', bearer: undefined },
    { signing: 'held', valid: 'valid-token', held: 'held-token', bearer: 'Bearer held-token' },
    { signing: 'held', valid: 'valid-token', held: null, bearer: undefined },
    { signing: 'none', valid: 'valid-token', held: 'held-token', bearer: undefined },
  ])('$signing with valid $valid and held $held sends $bearer', async ({ signing, valid, held, bearer }) => {
    tokens.valid.mockResolvedValue(valid);
    tokens.held.mockReturnValue(held);
    // A bearer written by the caller never gets through, whatever the signing.
    await sendToBackend('/x', { signing, headers: { Authorization: 'Bearer forged' } });
    expect(sent().authorization).toBe(bearer);
    if (signing === 'held' || signing === 'none') expect(tokens.valid).not.toHaveBeenCalled();
  });

  it('sends nothing and fails with "Authentication required" for a session call without a token', async () => {
    tokens.valid.mockResolvedValue(null);
    await expect(sendToBackend('/x', { signing: 'session' })).rejects.toThrow(/^Authentication required$/);
    expect(native.requests).toHaveLength(0);
  });

  it('signs without a session before the door is wired', async () => {
    unwireBackendDoor();
    await expect(sendToBackend('/x', { signing: 'session' })).rejects.toThrow('Authentication required');
    await sendToBackend('/x', { signing: 'held' });
    expect(sent().authorization).toBeUndefined();
  });
});

describe('headers and address', () => {
  it('sends the application headers and a fresh correlation id unless the road goes without', async () => {
    await sendToBackend('/horses?page=2', { signing: 'none', headers: { Accept: 'application/json' } });
    await sendToBackend('/login-with-email', { signing: 'none', appHeaders: false, correlationId: null });
    const [full, bare] = native.requests;
    expect(full?.url).toBe(`${FAKE_API_BASE}/horses?page=2`);
    expect(full?.headers).toMatchObject({
      accept: 'application/json',
      'x-app-platform': 'desktop-linux',
      'x-app-version': '1.4.2',
    });
    expect(full?.headers['x-correlation-id']).toMatch(/^[0-9a-f-]{36}$/);
    expect(Object.keys(bare?.headers ?? {})).toEqual([]);
  });

  it('replaces a caller’s correlation id with the one chosen', async () => {
    await sendToBackend('/x', {
      signing: 'none',
      correlationId: 'chosen',
      headers: { 'X-Correlation-ID': 'mine', 'X-App-Platform': 'caller' },
    });
    // The caller's own headers still win over the application headers.
    expect(sent()).toMatchObject({ 'x-correlation-id': 'chosen', 'x-app-platform': 'caller' });
  });

  it.each([
    ['another host', 'https://elsewhere.example/api/x'],
    ['another port of the same host', 'http://127.0.0.1:7072/api/x'],
    ['no address at all', 'api/x'],
  ])('refuses %s before taking a token', async (_case, address) => {
    await expect(sendToBackend(address, { signing: 'session' })).rejects.toThrow(
      'The address does not belong to the backend',
    );
    expect(tokens.valid).not.toHaveBeenCalled();
    expect(native.requests).toHaveLength(0);
  });

  it('takes an absolute address of the backend as it is', async () => {
    await sendToBackend(`${FAKE_API_BASE}/analyses/a1/angle-image?foot=lf`, { signing: 'session' });
    expect(native.requests[0]?.url).toBe(`${FAKE_API_BASE}/analyses/a1/angle-image?foot=lf`);
    expect(sent().authorization).toBe('Bearer valid-token');
  });
});

it('drops a call whose account changed while its token was taken', async () => {
  const generation = getAccountGeneration();
  tokens.valid.mockImplementation(() => {
    beginAccountSwitch();
    return Promise.resolve('old-account-token');
  });
  try {
    await expect(sendToBackend('/x', { signing: 'session', generation })).rejects.toBeInstanceOf(
      AccountChangedError,
    );
  } finally {
    completeAccountSwitch();
  }
  expect(native.requests).toHaveLength(0);
});

describe('time limit', () => {
  // A backend that never answers: the exchange stays open until it is cancelled.
  const held = () => new Promise<never>(() => {});

  beforeEach(() => {
    vi.useFakeTimers();
    native = fakeNative({ http: held });
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  // Settles the call into a record that the test can read while time is advanced.
  function track(call: Promise<unknown>) {
    const outcome: { error?: unknown; settled: boolean } = { settled: false };
    call.then(
      () => (outcome.settled = true),
      (error: unknown) => Object.assign(outcome, { settled: true, error }),
    );
    return outcome;
  }

  const form = new FormData();
  form.append('file', new File([new Uint8Array(1024 * 1024)], 'passport.pdf'));
  form.append('aiRead', 'true');

  it.each<{ what: string; call: Partial<BackendCall>; limitMs: number }>([
    { what: 'a call without a body', call: {}, limitMs: 30_000 },
    { what: 'a 64 KiB body', call: { method: 'POST', body: 'x'.repeat(65_536) }, limitMs: 32_000 },
    { what: 'a form with a 1 MiB file', call: { method: 'POST', body: form }, limitMs: 62_000 },
    {
      what: 'a limit of its own',
      call: { method: 'POST', body: 'x'.repeat(65_536), timeLimitMs: 5000 },
      limitMs: 5000,
    },
  ])('fails $what with the time-out text at $limitMs ms, not before', async ({ call, limitMs }) => {
    const outcome = track(sendToBackend('/horses', { signing: 'session', ...call }));
    await vi.advanceTimersByTimeAsync(limitMs - 1);
    expect(outcome.settled).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(outcome.error).toEqual(new Error(BACKEND_TIMED_OUT));
  });

  it('cancels the native exchange at the limit', async () => {
    const commands: string[] = [];
    mockIpc((cmd) => {
      commands.push(cmd);
      if (cmd === 'plugin:http|fetch') return 7;
      if (cmd === 'plugin:http|fetch_send') return held();
      if (cmd === 'plugin:os|platform') return 'linux';
      return null;
    });
    const outcome = track(sendToBackend('/horses', { signing: 'none', method: 'POST', body: '{}' }));
    await vi.advanceTimersByTimeAsync(30_000);
    expect(outcome.error).toEqual(new Error(BACKEND_TIMED_OUT));
    expect(commands).toContain('plugin:http|fetch_cancel');
  });

  it('waits as long as it takes without a limit, and a caller’s abort still ends the call its way', async () => {
    const unlimited = track(sendToBackend('/x', { signing: 'none', timeLimitMs: null }));
    await vi.advanceTimersByTimeAsync(3_600_000);
    expect(unlimited.settled).toBe(false);

    const controller = new AbortController();
    const aborted = track(sendToBackend('/x', { signing: 'none', signal: controller.signal }));
    await vi.advanceTimersByTimeAsync(10);
    controller.abort(new Error('left the page'));
    await vi.advanceTimersByTimeAsync(0);
    expect(aborted.error).toEqual(new Error('left the page'));
  });

  it('leaves no timer behind once the backend answered', async () => {
    native = fakeNative({ http: () => ({ status: 201, body: { horseId: 'h1' } }) });
    const answer = await apiRequest('/horses', { method: 'POST', body: { name: 'Aurora' } });
    expect(answer).toEqual({ horseId: 'h1' });
    expect(vi.getTimerCount()).toBe(0);
  });

  it('ends a held request of the request function the same way, so a waiting form is free again', async () => {
    const outcome = track(apiRequest('/horses', { method: 'POST', body: { name: 'Aurora' } }));
    await vi.advanceTimersByTimeAsync(30_000);
    expect(outcome.error).toEqual(new Error(BACKEND_TIMED_OUT));
  });
});
