import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { FakeAnswer, SentRequest } from '$lib/native/testing/fake-native';
import { fakeDevice, type FakeDevice } from '$lib/native/testing';
import { freshOfflineServices } from '../../testing';
import { filterAndSortAnalyses, isDefaultAnalysesQuery } from './filter-sort';
import type { Analysis } from './types';

let device: FakeDevice;
let s: Awaited<ReturnType<typeof freshOfflineServices>>;
let answer: (request: SentRequest) => FakeAnswer | Promise<FakeAnswer>;

const analysis = (analysisId: string, fields: Partial<Analysis> = {}): Analysis => ({
  analysisId,
  horseName: 'Aurora',
  status: 'completed',
  gait: 'trot',
  createdAt: '2024-05-01T10:00:00Z',
  ...fields,
});

beforeEach(async () => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(5_000_000);
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  answer = () => ({ body: { items: [], page: 1, pageSize: 50, totalCount: 0, hasMore: false } });
  device = fakeDevice({ http: (request) => answer(request) });
  s = await freshOfflineServices(device);
});
afterEach(() => {
  vi.useRealTimers();
  device.dispose();
});

describe('getAnalyses', () => {
  it('clamps the page and its size and sends the query', async () => {
    await s.getAnalyses(0, 500, {
      search: '  aurora ',
      gait: 'walk',
      sortBy: 'quality',
      sortDirection: 'asc',
    });
    expect(device.requests[0]?.path).toBe(
      '/analyses?page=1&pageSize=100&search=aurora&gait=walk&sortBy=quality&sortDirection=asc',
    );
  });

  it('revalidates the first default page with its tag and answers the stored copies on 304', async () => {
    answer = () => ({
      body: { items: [analysis('a1'), analysis('a2')], page: 1, pageSize: 50, totalCount: 7, hasMore: true },
      headers: { etag: '"p1"' },
    });
    await expect(s.getAnalyses()).resolves.toMatchObject({ totalCount: 7, hasMore: true });
    await expect(s.offlineDb.getCollectionEtag('analyses:page:1:size:50')).resolves.toBe('"p1"');

    answer = () => ({ status: 304 });
    vi.setSystemTime(6_000_000);
    const page = await s.getAnalyses();
    expect(device.requests[1]?.headers['if-none-match']).toBe('"p1"');
    expect(page).toMatchObject({ totalCount: 2, hasMore: false, queryApplied: true });
    expect(page.items.map((a) => a.analysisId).sort()).toEqual(['a1', 'a2']);
    await expect(s.offlineDb.getLastSyncedAt('analyses')).resolves.toBe(6_000_000);

    answer = () => ({ status: 304, headers: { 'x-total-count': '9', 'x-has-more': 'false' } });
    await expect(s.getAnalyses()).resolves.toMatchObject({ totalCount: 9, hasMore: true });
  });

  it('filters, sorts and pages a whole list itself when the server ignored the query', async () => {
    const all = [
      analysis('b', { horseName: 'Brisko', videoLength: 10 }),
      analysis('a', { horseName: 'Aurora', videoLength: 10 }),
      analysis('c', { horseName: 'Aurora' }),
      analysis('d', { horseName: 'Aurora', videoLength: 30 }),
    ];
    answer = (request) => ({ body: request.path === '/analyses' ? all : { items: all, page: 1 } });
    const page = await s.getAnalyses(1, 2, { search: 'AUR', sortBy: 'videoLength', sortDirection: 'asc' });
    expect(device.requests.map((r) => r.path)).toEqual([
      '/analyses?page=1&pageSize=2&search=AUR&sortBy=videoLength&sortDirection=asc',
      '/analyses',
    ]);
    expect(page).toMatchObject({ totalCount: 3, hasMore: true, queryApplied: false });
    expect(page.items.map((a) => a.analysisId)).toEqual(['c', 'a']);
  });

  it('answers offline from the copies, matching a horse name in any letter case', async () => {
    await s.offlineDb.upsertMany('analyses', {
      a: analysis('a', { horseName: 'Aurora', createdAt: '2024-01-01T00:00:00Z' }),
      b: analysis('b', { horseName: 'Brisko' }),
      c: analysis('c', { horseName: 'aurora', createdAt: '2024-02-01T00:00:00Z' }),
    });
    s.connectivity.isOnline = false;
    const page = await s.getAnalyses(1, 1, { search: 'AURORA' });
    expect(page).toMatchObject({ totalCount: 2, hasMore: true, items: [{ analysisId: 'c' }] });
    expect(device.requests).toEqual([]);
  });

  it('fails on an answer without a body', async () => {
    answer = () => ({ status: 200, body: 'null' });
    await expect(s.getAnalyses()).rejects.toThrow('Invalid analyses response');
  });

  it('loads several pages with at most four at once, in page order, and merges them once', async () => {
    let running = 0;
    let most = 0;
    answer = async (request) => {
      const page = Number(new URL(request.url).searchParams.get('page'));
      running += 1;
      most = Math.max(most, running);
      await new Promise((resolve) => setTimeout(resolve, 5));
      running -= 1;
      return {
        body: { items: [analysis(`p${page}`), analysis('shared')], page, totalCount: 20, hasMore: page < 6 },
      };
    };
    const pages = await s.getAnalysesPages(0, 6, 2);
    expect(pages.map((p) => p.page)).toEqual([1, 2, 3, 4, 5, 6]);
    expect(most).toBe(4);
    const merged = s.mergeAnalysisPages([analysis('p1')], pages);
    expect(merged.map((a) => a.analysisId)).toEqual(['p1', 'shared', 'p2', 'p3', 'p4', 'p5', 'p6']);
  });
});

describe('the local query', () => {
  it.each([
    [{}, true],
    [{ search: '   ' }, true],
    [{ sortBy: 'createdAt', sortDirection: 'desc' }, true],
    [{ sortBy: 'createdAt' }, true],
    [{ sortDirection: 'asc' }, false],
    [{ sortBy: 'status' }, false],
    [{ horseId: 'h1' }, false],
    [{ dateTo: '2024-01-01' }, false],
  ] as const)('%o is the default query: %s', (query, expected) => {
    expect(isDefaultAnalysesQuery(query)).toBe(expected);
  });

  it('breaks ties by id in the sort direction and keeps dates from inclusive, to exclusive', () => {
    const list = [
      analysis('b', { gait: 'Walk', createdAt: '2024-03-01T00:00:00Z' }),
      analysis('a', { gait: 'walk', createdAt: '2024-02-01T00:00:00Z' }),
      analysis('c', { gait: 'trot', createdAt: '2024-04-01T00:00:00Z' }),
    ];
    const ids = (query: object) => filterAndSortAnalyses(list, query, 'en-US').map((a) => a.analysisId);
    expect(ids({ sortBy: 'gait', sortDirection: 'asc' })).toEqual(['c', 'a', 'b']);
    expect(ids({ sortBy: 'gait', sortDirection: 'desc' })).toEqual(['b', 'a', 'c']);
    expect(ids({ dateFrom: '2024-02-01T00:00:00Z', dateTo: '2024-04-01T00:00:00Z' })).toEqual(['b', 'a']);
    expect(ids({ search: 'mar 1, 2024' })).toEqual(['b']);
  });
});
