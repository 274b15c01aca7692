import { afterEach, describe, expect, it, vi } from 'vitest';
import { reconnectDelay } from './hub';
import { HubToken } from './hub-token';

vi.mock('$lib/api/request', () => ({ apiRequest: vi.fn() }));

const NOW = Date.UTC(2025, 4, 1, 12, 0);
const base64url = (value: unknown) =>
  btoa(JSON.stringify(value)).replace(/=+$/, '').replace(/\+/g, '-').replace(/\//g, '_');
const jwt = (expSeconds: number) =>
  `${base64url({ alg: 'HS256' })}.${base64url({ exp: expSeconds, sub: 'u' })}.sig`;
const hub = (accessToken: string) => ({ url: 'http://hub.test/hubs/notifications', accessToken });

afterEach(() => vi.useRealTimers());

describe('the hub token', () => {
  it.each([
    // token lifetime, seconds later, renegotiated
    ['a two-second token, at once', jwt(NOW / 1000 + 2), 0, false],
    ['a two-second token, after it expired', jwt(NOW / 1000 + 2), 3, true],
    ['an hour token, after ten minutes', jwt(NOW / 1000 + 3600), 600, false],
    ['an hour token, 20 s before its end', jwt(NOW / 1000 + 3600), 3580, true],
    ['an opaque token, much later', 'opaque-token', 86_400, false],
    ['an empty token', '', 0, true],
  ])('%s', async (_case, token, laterSeconds, renegotiated) => {
    vi.useFakeTimers({ now: NOW, toFake: ['Date'] });
    const negotiate = vi.fn(() => Promise.resolve(hub('renewed')));
    const provider = new HubToken(hub(token), negotiate);
    vi.setSystemTime(NOW + laterSeconds * 1000);
    expect(await provider.provide()).toBe(renegotiated ? 'renewed' : token);
    expect(negotiate).toHaveBeenCalledTimes(renegotiated ? 1 : 0);
  });

  it('renews once for callers that ask together, and keeps the renewed token', async () => {
    vi.useFakeTimers({ now: NOW, toFake: ['Date'] });
    const fresh = jwt(NOW / 1000 + 3600);
    const negotiate = vi.fn(() => Promise.resolve(hub(fresh)));
    const provider = new HubToken(hub(jwt(NOW / 1000 - 1)), negotiate);
    expect(await Promise.all([provider.provide(), provider.provide()])).toEqual([fresh, fresh]);
    expect(await provider.provide()).toBe(fresh);
    expect(negotiate).toHaveBeenCalledTimes(1);
  });

  it('fails the attempt when renewal fails, and tries again at the next one', async () => {
    const negotiate = vi
      .fn()
      .mockRejectedValueOnce(new Error('offline'))
      .mockResolvedValueOnce(hub('renewed'));
    const provider = new HubToken(hub(''), negotiate);
    await expect(provider.provide()).rejects.toThrow('offline');
    expect(await provider.provide()).toBe('renewed');
  });
});

it('waits before reconnection attempts 0, 2, 5, 10 and 30 s, then 30 s each', () => {
  expect([0, 1, 2, 3, 4, 5, 6, 50].map(reconnectDelay)).toEqual([
    0, 2000, 5000, 10000, 30000, 30000, 30000, 30000,
  ]);
});
