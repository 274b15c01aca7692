import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '../testing';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let answer: (request: SentRequest) => FakeAnswer;

beforeEach(async () => {
  answer = () => ({ body: { horseId: 'h1', name: 'Brisko from the server' } });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
  // After the services load: SvelteKit's client, which they reach, wraps console.warn as it loads.
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  await s.offlineDb.upsert('horses', 'h1', { horseId: 'h1', name: 'Brisko stored' });
});
afterEach(() => device.dispose());

describe('getHorse', () => {
  it('reads the backend, through the cache unless told otherwise, and keeps the answer', async () => {
    await expect(s.getHorse('h1')).resolves.toEqual({ horseId: 'h1', name: 'Brisko from the server' });
    await s.getHorse('h1');
    expect(device.requests.map((r) => r.path)).toEqual(['/horses/h1']);
    await expect(s.offlineDb.getById('horses', 'h1')).resolves.toMatchObject({
      name: 'Brisko from the server',
    });
    await s.getHorse('h1', false);
    expect(device.requests).toHaveLength(2);
  });

  it.each([403, 404])('forgets the stored and cached horse and fails on %i', async (status) => {
    await s.advancedCache.set('horse-h1', { horseId: 'h1' });
    answer = () => ({ status, body: { message: 'no' } });
    await expect(s.getHorse('h1', false)).rejects.toMatchObject({ status });
    await expect(s.offlineDb.getById('horses', 'h1')).resolves.toBeNull();
    await expect(s.advancedCache.get('horse-h1')).resolves.toBeNull();
  });

  it('answers the stored horse when the backend fails or the device is offline, and fails without one', async () => {
    answer = () => ({ status: 502, body: { message: 'bad gateway' } });
    await expect(s.getHorse('h1')).resolves.toEqual({ horseId: 'h1', name: 'Brisko stored' });
    expect(console.warn).toHaveBeenCalledWith(
      'Failed to fetch horse h1 from API, falling back to offline DB:',
      expect.objectContaining({ status: 502 }),
    );
    s.connectivity.isOnline = false;
    await expect(s.getHorse('h1')).resolves.toEqual({ horseId: 'h1', name: 'Brisko stored' });
    await expect(s.getHorse('h2')).rejects.toThrow('Horse not found in offline database');
    expect(device.requests.filter((r) => r.path.startsWith('/horses'))).toHaveLength(1);
  });

  it('fails when the account changes while the horse is on its way, storing nothing', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    answer = () => held.then(() => ({ body: { horseId: 'h1', name: 'Other account' } })) as never;
    const loading = s.getHorse('h1', false);
    await vi.waitFor(() => expect(device.requests).toHaveLength(1));
    s.beginAccountSwitch();
    release();
    await expect(loading).rejects.toMatchObject({ code: 'ACCOUNT_CHANGED' });
    s.completeAccountSwitch();
    await expect(s.offlineDb.getById('horses', 'h1')).resolves.toMatchObject({ name: 'Brisko stored' });
  });
});

it('reads a horse’s analyses through its cache key, the id percent-encoded', async () => {
  answer = (request) => ({ body: [{ analysisId: 'a1', path: request.path }] });
  await expect(s.getHorseAnalyses('h 1/x')).resolves.toEqual([
    { analysisId: 'a1', path: '/horses/h%201%2Fx/analyses' },
  ]);
  await s.getHorseAnalyses('h 1/x');
  await s.getHorseAnalyses('h 1/x', false);
  expect(device.requests).toHaveLength(2);
});
