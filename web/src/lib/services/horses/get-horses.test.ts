import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { nativeFailure, type FakeAnswer, type SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { horseCreate, horseDelete, horseUpdate } from '../sync/testing';
import { freshOfflineServices } from '../testing';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let answer: (request: SentRequest) => FakeAnswer | Promise<FakeAnswer>;

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(1_000_000);
  answer = () => ({ status: 500, body: { message: 'down' } });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
  // After the services load: SvelteKit's client, which they reach, wraps console.warn as it loads.
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

const horse = (horseId: string, createdAt: string, name = horseId) => ({ horseId, name, createdAt });
const names = (horses: { name?: string }[]) => horses.map((h) => h.name);

describe('getHorses', () => {
  it('revalidates with the stored entity tag and keeps the stored list on 304', async () => {
    await s.offlineDb.replaceAll('horses', { a: horse('a', '2024-01-01') });
    await s.offlineDb.setCollectionEtag('horses', '"v1"');
    answer = () => ({ status: 304, headers: { etag: '"v1"' } });
    vi.setSystemTime(2_000_000);
    await expect(s.getHorses(false)).resolves.toEqual([horse('a', '2024-01-01')]);
    expect(device.requests[0]?.headers['if-none-match']).toBe('"v1"');
    await expect(s.offlineDb.getLastSyncedAt('horses')).resolves.toBe(2_000_000);
  });

  it('stores the server list with its tag, with queued changes laid over it', async () => {
    await s.offlineDb.upsertMany('horses', {
      b: { ...horse('b', '2024-01-02'), name: 'Brisko renamed offline' },
      temp_1: horse('temp_1', '2024-03-01', 'New foal'),
    });
    await s.syncQueue.enqueue(horseUpdate('b'));
    await s.syncQueue.enqueue(horseDelete('c'));
    await s.syncQueue.enqueue(horseCreate('temp_1'));
    answer = () => ({
      body: [horse('a', '2024-01-01'), horse('b', '2024-01-02', 'Brisko'), horse('c', '2024-01-03')],
      headers: { etag: '"v2"' },
    });

    const horses = await s.getHorses(false);
    expect(names(horses)).toEqual(['a', 'Brisko renamed offline', 'New foal']);
    expect(names(await s.offlineDb.getAll('horses'))).toEqual(['New foal', 'Brisko renamed offline', 'a']);
    await expect(s.offlineDb.getCollectionEtag('horses')).resolves.toBe('"v2"');
    expect(device.requests[0]?.headers['if-none-match']).toBeUndefined();
  });

  it('answers the cached list within its lifetime', async () => {
    answer = () => ({ body: [horse('a', '2024-01-01')] });
    await s.getHorses();
    await s.getHorses();
    expect(device.requests).toHaveLength(1);
  });

  it('falls back to the stored horses, newest first, offline or when the backend fails', async () => {
    await s.offlineDb.upsertMany('horses', { a: horse('a', '2024-01-01'), b: horse('b', '2024-06-01') });
    await expect(s.getHorses(false)).resolves.toMatchObject([{ horseId: 'b' }, { horseId: 'a' }]);
    answer = () => ({ body: { not: 'a list' } });
    await expect(s.getHorses(false)).resolves.toHaveLength(2);
    expect(console.warn).toHaveBeenCalledWith(
      'Failed to fetch horses from API, falling back to offline DB:',
      new Error('Invalid horses response'),
    );
    s.connectivity.isOnline = false;
    const requests = device.requests.length;
    await expect(s.getHorses(false)).resolves.toHaveLength(2);
    expect(device.requests).toHaveLength(requests);
  });

  it.each([403, 404])('passes status %i on instead of answering from the offline copy', async (status) => {
    await s.offlineDb.upsert('horses', 'a', horse('a', '2024-01-01'));
    answer = () => ({ status, body: { message: 'no' } });
    await expect(s.getHorses(false)).rejects.toMatchObject({ status });
  });

  it('ends the call, without the offline copy, when the session has ended', async () => {
    await s.offlineDb.upsert('horses', 'a', horse('a', '2024-01-01'));
    device.commands.refresh_auth_token = () => nativeFailure('AUTH_SESSION_EXPIRED: Refresh token expired');
    answer = () => ({ status: 401, body: { message: 'expired' } });
    await expect(s.getHorses(false)).rejects.toSatisfy(s.isSilentApiError);
  });

  it('stores nothing when the account changes while the list is on its way', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    answer = async () => {
      await held;
      return { body: [horse('a', '2024-01-01')] };
    };
    const loading = s.getHorses(false);
    await vi.waitFor(() => expect(device.requests).toHaveLength(1));
    s.beginAccountSwitch();
    release();
    await expect(loading).rejects.toMatchObject({ code: 'ACCOUNT_CHANGED' });
    s.completeAccountSwitch();
    await expect(s.offlineDb.getAll('horses')).resolves.toEqual([]);
  });
});
