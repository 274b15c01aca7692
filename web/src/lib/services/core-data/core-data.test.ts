import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '$lib/services/testing';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let answer: (request: SentRequest) => FakeAnswer | Promise<FakeAnswer>;

const horse = (horseId: string) => ({ horseId, name: horseId, createdAt: '2024-01-01T00:00:00Z' });
const analysis = (n: number) => ({
  analysisId: `a${n}`,
  createdAt: new Date(Date.UTC(2024, 0, 1, 0, n)).toISOString(),
});
const pageOf = (page: number, total: number, size = 50) => ({
  items: Array.from({ length: Math.max(0, Math.min(size, total - (page - 1) * size)) }, (_, i) =>
    analysis(total - (page - 1) * size - i),
  ),
  page,
  pageSize: size,
  totalCount: total,
  hasMore: page * size < total,
});

function backend(total = 0, horses = [horse('h1')]) {
  return (request: SentRequest): FakeAnswer => {
    if (request.path === '/horses') return { body: horses };
    const page = Number(new URL(request.url).searchParams.get('page'));
    return { body: pageOf(page, total) };
  };
}

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(10_000_000);
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  answer = backend();
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

const paths = () => device.requests.map((r) => r.path.split('?')[0]);

describe('coreDataStore', () => {
  it('answers stored horses at once and revalidates behind them', async () => {
    await s.offlineDb.replaceAll('horses', { h0: horse('h0') });
    vi.setSystemTime(10_000_000 + 120_000);
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    answer = async (request) => {
      await held;
      return backend()(request);
    };
    await s.coreDataStore.ensure(['horses']);
    expect(s.coreDataStore.horses.map((h) => h.horseId)).toEqual(['h0']);
    release();
    await vi.waitFor(() => expect(s.coreDataStore.horses.map((h) => h.horseId)).toEqual(['h1']));
  });

  it('waits for the network when nothing is stored', async () => {
    await s.coreDataStore.ensure(['horses']);
    expect(s.coreDataStore.horses.map((h) => h.horseId)).toEqual(['h1']);
    expect(s.coreDataStore.lastHorsesSync).toBe(10_000_000);
  });

  it('skips revalidation for two minutes after a sync unless forced', async () => {
    await s.coreDataStore.refresh(['horses']);
    vi.setSystemTime(10_000_000 + 119_999);
    await s.coreDataStore.refresh(['horses']);
    expect(paths()).toEqual(['/horses']);
    await s.coreDataStore.refresh(['horses'], true);
    vi.setSystemTime(10_000_000 + 120_000 + 119_999 + 1);
    await s.coreDataStore.refresh(['horses']);
    expect(paths()).toEqual(['/horses', '/horses', '/horses']);
  });

  it('keeps the list after a failure, but empties it when the failure is a refusal', async () => {
    await s.coreDataStore.refresh(['horses']);
    answer = () => ({ status: 500, body: { message: 'down' } });
    await s.coreDataStore.refresh(['horses'], true);
    expect(s.coreDataStore.horses).toHaveLength(1);
    answer = () => ({ status: 403, body: { message: 'forbidden' } });
    await s.coreDataStore.refresh(['horses'], true);
    expect(s.coreDataStore.horses).toEqual([]);
    expect(s.coreDataStore.lastHorsesSync).toBeNull();
  });

  it('loads pages 2 to 4 for a target of 170 analyses', async () => {
    answer = backend(230);
    await s.coreDataStore.refresh(['analyses']);
    expect(s.coreDataStore.analyses).toHaveLength(50);
    expect(s.coreDataStore.analysesHasMore).toBe(true);
    await s.coreDataStore.loadMoreAnalyses(170);
    const pages = device.requests.map((r) => new URL(r.url).searchParams.get('page'));
    expect(pages).toEqual(['1', '2', '3', '4']);
    expect(s.coreDataStore.analyses).toHaveLength(200);
    await s.coreDataStore.loadAllAnalyses();
    expect(s.coreDataStore.analyses).toHaveLength(230);
    expect(s.coreDataStore.analysesHasMore).toBe(false);
    expect(new Set(s.coreDataStore.analyses.map((a) => a.analysisId)).size).toBe(230);
  });

  it('drops what an operation of the previous account answers after a reset', async () => {
    let release: () => void = () => {};
    const held = new Promise<void>((resolve) => (release = resolve));
    answer = async (request) => {
      await held;
      return backend()(request);
    };
    const refreshing = s.coreDataStore.refresh(['horses'], true);
    await vi.waitFor(() => expect(device.requests).toHaveLength(1));
    await s.runAccountResets('logout');
    release();
    await refreshing;
    expect(s.coreDataStore.horses).toEqual([]);
    expect(s.coreDataStore.hydrated).toBe(false);
  });

  it('follows invalidations and reconnects once started', async () => {
    const stop = s.coreDataStore.start();
    await vi.waitFor(() => expect(s.coreDataStore.horses).toHaveLength(1));
    await s.offlineDb.upsert('horses', 'h2', horse('h2'));
    const { invalidateResources } = await import('$lib/utils/change-signals.svelte');
    invalidateResources('horses');
    await vi.waitFor(() => expect(s.coreDataStore.horses).toHaveLength(2));
    const before = device.requests.length;
    s.connectivity.reconnect();
    await vi.waitFor(() => expect(device.requests.length).toBeGreaterThan(before));
    stop();
  });
});
