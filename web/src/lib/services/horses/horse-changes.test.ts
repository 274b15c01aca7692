import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import type { ResourceSignal } from '$lib/utils/change-signals.svelte';
import { freshOfflineServices } from '../testing';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let answer: (request: SentRequest) => FakeAnswer;
let signals: ResourceSignal[];

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(Date.parse('2025-03-01T10:00:00Z'));
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  answer = () => ({ status: 500, body: { message: 'down' } });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
  signals = [];
  const { onResourceInvalidation } = await import('$lib/utils/change-signals.svelte');
  onResourceInvalidation((signal) => signals.push(signal));
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

const sent = () => device.requests.map((r) => [r.method, r.path, r.body && (JSON.parse(r.body) as unknown)]);
const queued = async () => (await s.syncQueue.getQueue()).map((c) => [c.operation, c.endpoint, c.body]);
const told = () => signals.map((signal) => [[...signal.resources], signal.revalidate]);
const failing = (status: number) => () => ({ status, body: { message: `status ${status}` } });

describe('createHorse', () => {
  it('sends the fields online and keeps the created horse', async () => {
    answer = (request) => ({ status: 201, body: { horseId: 'h-9', ...JSON.parse(request.body ?? '{}') } });
    await expect(s.createHorse({ name: 'Aurora', gender: 'mare' })).resolves.toEqual({
      horse: { horseId: 'h-9', name: 'Aurora', gender: 'mare' },
    });
    expect(sent()).toEqual([['POST', '/horses', { name: 'Aurora', gender: 'mare' }]]);
    await expect(s.offlineDb.getById('horses', 'h-9')).resolves.toMatchObject({ name: 'Aurora' });
    expect(told()).toEqual([[['horses'], false]]);
  });

  it('passes an online failure on and queues nothing', async () => {
    answer = failing(503);
    await expect(s.createHorse({ name: 'Aurora' })).rejects.toMatchObject({ status: 503 });
    await expect(queued()).resolves.toEqual([]);
    await expect(s.offlineDb.getAll('horses')).resolves.toEqual([]);
  });

  it('offline, keeps the horse under a temporary id with the defaults under the given fields, and queues the fields', async () => {
    s.connectivity.isOnline = false;
    const { horse } = await s.createHorse({ breed: 'Haflinger', gender: undefined, isActive: false });
    expect(horse.horseId).toMatch(/^temp_1740823200000_[a-z0-9]{1,7}$/);
    expect(horse).toEqual({
      horseId: horse.horseId,
      name: 'New Horse',
      gender: 'unknown',
      isActive: false,
      createdAt: '2025-03-01T10:00:00.000Z',
      breed: 'Haflinger',
    });
    await expect(s.offlineDb.getById('horses', horse.horseId)).resolves.toEqual(horse);
    expect(await s.syncQueue.getQueue()).toMatchObject([
      {
        operation: 'create',
        endpoint: '/horses',
        method: 'POST',
        body: { breed: 'Haflinger', isActive: false },
        tempId: horse.horseId,
        entityId: horse.horseId,
      },
    ]);
    expect(told()).toEqual([[['horses'], false]]);
    expect(device.requests).toEqual([]);

    // Read online before the queue is flushed, the new horse comes after the server's, unchanged.
    s.connectivity.isOnline = true;
    answer = () => ({ body: [{ horseId: 'h1', name: 'Brisko' }] });
    expect((await s.getHorses(false)).map((h) => h.horseId)).toEqual(['h1', horse.horseId]);
  });
});

describe('changes of a horse created offline', () => {
  it('go through the queue even online, so the horse is created once and then changed', async () => {
    s.connectivity.isOnline = false;
    const { horse } = await s.createHorse({ name: 'Foal', gender: 'mare' });
    s.connectivity.isOnline = true;
    answer = failing(404);
    await expect(s.updateHorse(horse.horseId, { name: 'Stella' })).resolves.toMatchObject({
      horseId: horse.horseId,
      name: 'Stella',
      gender: 'mare',
    });
    expect(device.requests).toEqual([]);
    await expect(queued()).resolves.toEqual([
      ['create', '/horses', { name: 'Foal', gender: 'mare' }],
      ['update', `/horses/${horse.horseId}`, { name: 'Stella' }],
    ]);

    const replayed: unknown[][] = [];
    await s.syncQueue.processQueue((change) => {
      replayed.push([change.method, change.endpoint, change.body]);
      return Promise.resolve(change.method === 'POST' ? { horseId: 'h-77' } : {});
    });
    expect(replayed).toEqual([
      ['POST', '/horses', { name: 'Foal', gender: 'mare' }],
      ['PUT', '/horses/h-77', { name: 'Stella' }],
    ]);
  });

  it('a deletion forgets the horse and every queued change, and nothing reaches the server', async () => {
    s.connectivity.isOnline = false;
    const { horse } = await s.createHorse({ name: 'Foal' });
    await s.updateHorse(horse.horseId, { name: 'Stella' });
    s.connectivity.isOnline = true;
    await expect(s.deleteHorse(horse.horseId)).resolves.toEqual({ message: 'Horse deleted (pending sync)' });
    expect(device.requests).toEqual([]);
    await expect(queued()).resolves.toEqual([]);
    await expect(s.offlineDb.getById('horses', horse.horseId)).resolves.toBeNull();
  });
});

describe('updateHorse', () => {
  beforeEach(async () => {
    await s.offlineDb.upsert('horses', 'h1', { horseId: 'h1', name: 'Brisko', breed: 'Arabian' });
  });

  it('sends the changes alone and keeps the server’s record', async () => {
    answer = () => ({ body: { horseId: 'h1', name: 'Brisko II', breed: 'Arabian', updatedAt: 'now' } });
    await s.advancedCache.set('horse-h1', { horseId: 'h1', name: 'Brisko' });
    await expect(s.updateHorse('h1', { name: 'Brisko II' })).resolves.toMatchObject({ updatedAt: 'now' });
    expect(sent()).toEqual([['PUT', '/horses/h1', { name: 'Brisko II' }]]);
    await expect(s.offlineDb.getById('horses', 'h1')).resolves.toMatchObject({ updatedAt: 'now' });
    await expect(s.advancedCache.get('horse-h1')).resolves.toBeNull();
    await expect(queued()).resolves.toEqual([]);
  });

  it.each([
    [500, 'queued'],
    [503, 'queued'],
    [408, 'queued'],
    [429, 'queued'],
    [400, 'thrown'],
    [403, 'thrown'],
    [404, 'thrown'],
    [409, 'thrown'],
    [422, 'thrown'],
  ])('answered %i, the change is %s and the merged copy stays', async (status, outcome) => {
    answer = failing(status);
    const update = s.updateHorse('h1', { name: 'Brisko II' });
    if (outcome === 'thrown') {
      await expect(update).rejects.toMatchObject({ status });
      await expect(queued()).resolves.toEqual([]);
    } else {
      await expect(update).resolves.toEqual({ horseId: 'h1', name: 'Brisko II', breed: 'Arabian' });
      await expect(queued()).resolves.toEqual([['update', '/horses/h1', { name: 'Brisko II' }]]);
    }
    await expect(s.offlineDb.getById('horses', 'h1')).resolves.toMatchObject({
      name: 'Brisko II',
      breed: 'Arabian',
    });
  });

  it('offline, keeps one queued update per horse, with the newest changes, over the merged copy', async () => {
    s.connectivity.isOnline = false;
    await s.updateHorse('h1', { name: 'First' });
    await expect(s.updateHorse('h1', { color: 'bay', breed: undefined })).resolves.toEqual({
      horseId: 'h1',
      name: 'First',
      breed: 'Arabian',
      color: 'bay',
    });
    await expect(queued()).resolves.toEqual([['update', '/horses/h1', { color: 'bay' }]]);
    expect(device.requests).toEqual([]);
  });

  it('percent-encodes the id in the path', async () => {
    answer = (request) => ({ body: { horseId: 'a/b?c=1', seen: request.path } });
    await expect(s.updateHorse('a/b?c=1', { name: 'x' })).resolves.toMatchObject({
      seen: '/horses/a%2Fb%3Fc%3D1',
    });
  });
});

describe('deleteHorse', () => {
  beforeEach(async () => {
    await s.offlineDb.upsertMany('horses', { h1: { horseId: 'h1' }, h2: { horseId: 'h2' } });
    await s.offlineDb.upsertMany('analyses', {
      a1: { analysisId: 'a1', horseId: 'h1' },
      a2: { analysisId: 'a2', horseId: 'h2' },
    });
    await s.offlineDb.upsert('diaries', 'd1', { id: 'd1', horseId: 'h1' });
  });

  const localIds = async () =>
    [
      ...(await s.offlineDb.getAll<{ horseId: string }>('horses')).map((h) => h.horseId),
      ...(await s.offlineDb.getAll<{ analysisId: string }>('analyses')).map((a) => a.analysisId),
      ...(await s.offlineDb.getAll<{ id: string }>('diaries')).map((d) => d.id),
    ].sort();

  it('deletes online, then forgets the horse with its analyses and diary, and tells both lists', async () => {
    answer = () => ({ body: { message: 'Horse deleted.' } });
    await s.advancedCache.set('horse-analyses-h1', []);
    await expect(s.deleteHorse('h1')).resolves.toEqual({ message: 'Horse deleted.' });
    expect(sent()).toEqual([['DELETE', '/horses/h1', null]]);
    await expect(localIds()).resolves.toEqual(['a2', 'h2']);
    await expect(s.advancedCache.get('horse-analyses-h1')).resolves.toBeNull();
    expect(told()).toEqual([[['horses', 'analyses'], false]]);
  });

  it.each([403, 404, 409])('keeps every local copy when the backend refuses with %i', async (status) => {
    answer = failing(status);
    await expect(s.deleteHorse('h1')).rejects.toMatchObject({ status });
    await expect(localIds()).resolves.toEqual(['a1', 'a2', 'd1', 'h1', 'h2']);
    await expect(queued()).resolves.toEqual([]);
    expect(told()).toEqual([]);
  });

  it.each([
    ['the backend fails', true],
    ['offline', false],
  ])('queues the deletion when %s, then forgets the local copies', async (_case, online) => {
    s.connectivity.isOnline = online;
    answer = failing(502);
    await expect(s.deleteHorse('h1')).resolves.toEqual({ message: 'Horse deleted (pending sync)' });
    await expect(queued()).resolves.toEqual([['delete', '/horses/h1', undefined]]);
    await expect(localIds()).resolves.toEqual(['a2', 'h2']);
    expect(told()).toEqual([[['horses', 'analyses'], false]]);

    // Read online before the queue is flushed, the deleted horse stays away.
    s.connectivity.isOnline = true;
    answer = () => ({ body: [{ horseId: 'h1' }, { horseId: 'h2' }] });
    expect((await s.getHorses(false)).map((h) => h.horseId)).toEqual(['h2']);
  });
});
