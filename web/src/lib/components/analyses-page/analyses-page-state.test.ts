import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnalysesPage, Analysis } from '$lib/services/analysis';

const api = vi.hoisted(() => ({ getAnalyses: vi.fn(), getAnalysesPages: vi.fn() }));
const store = vi.hoisted(() => ({
  analyses: [] as Analysis[],
  analysesHasMore: true,
  analysesTotal: 120,
  loadMoreAnalyses: vi.fn(async () => {}),
  loadAllAnalyses: vi.fn(async () => {}),
}));
vi.mock('$lib/services/analysis', async (original) => ({
  ...(await original<typeof import('$lib/services/analysis')>()),
  ...api,
}));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({ coreDataStore: store }));

const { AnalysesPageState } = await import('./analyses-page-state.svelte');
const { pageRows } = await import('./page-rows');

const analysis = (analysisId: string, fields: Partial<Analysis> = {}): Analysis => ({
  analysisId,
  ...fields,
});
const pageOf = (ids: string[], hasMore: boolean, totalCount: number): AnalysesPage => ({
  items: ids.map((id) => analysis(id)),
  page: 1,
  pageSize: 50,
  totalCount,
  hasMore,
  queryApplied: true,
});
const ids = (list: Analysis[]) => list.map((a) => a.analysisId);

beforeEach(() => {
  vi.clearAllMocks();
  store.analyses = [analysis('s1'), analysis('s2')];
});

describe('rows from a query', () => {
  it('a search shows the server answer; clearing it returns to the store without a request', async () => {
    const page = new AnalysesPageState();
    api.getAnalyses.mockResolvedValueOnce(pageOf(['q1'], false, 1));
    await page.queryChange({ search: 'Bri', sortBy: 'createdAt', sortDirection: 'desc' });
    expect(api.getAnalyses).toHaveBeenCalledWith(1, 50, {
      search: 'Bri',
      sortBy: 'createdAt',
      sortDirection: 'desc',
    });
    expect(ids(page.source)).toEqual(['q1']);
    await page.queryChange({ sortBy: 'createdAt', sortDirection: 'desc' });
    expect(api.getAnalyses).toHaveBeenCalledTimes(1);
    expect(ids(page.source)).toEqual(['s1', 's2']);
    expect([page.hasMore, page.totalCount]).toEqual([true, 120]);
  });

  it('drops an answer that arrives after a newer query started', async () => {
    const page = new AnalysesPageState();
    let answerOld: (value: AnalysesPage) => void = () => {};
    api.getAnalyses
      .mockReturnValueOnce(new Promise((resolve) => (answerOld = resolve)))
      .mockResolvedValueOnce(pageOf(['new'], false, 1));
    const old = page.queryChange({ search: 'a' });
    await page.queryChange({ search: 'ab' });
    answerOld(pageOf(['old'], false, 1));
    await old;
    expect(ids(page.source)).toEqual(['new']);
    expect(page.isLoadingMore).toBe(false);
  });

  it('pages on from the last query page up to the wanted rows, each analysis once', async () => {
    const page = new AnalysesPageState();
    api.getAnalyses.mockResolvedValueOnce(pageOf(['q1', 'q2'], true, 160));
    await page.queryChange({ search: 'a' });
    api.getAnalysesPages.mockResolvedValueOnce([pageOf(['q2', 'q3'], true, 160), pageOf(['q4'], false, 160)]);
    await page.needMore(140);
    expect(api.getAnalysesPages).toHaveBeenCalledWith(2, 3, 50, { search: 'a' });
    expect(ids(page.source)).toEqual(['q1', 'q2', 'q3', 'q4']);
    expect(page.hasMore).toBe(false);
    await page.needMore(200);
    expect(api.getAnalysesPages).toHaveBeenCalledTimes(1);
  });

  it('without a query asks the store, and a failed page leaves the rows and rejects', async () => {
    const page = new AnalysesPageState();
    await page.needMore(55);
    expect(store.loadMoreAnalyses).toHaveBeenCalledWith(55);
    api.getAnalyses.mockResolvedValueOnce(pageOf(['q1'], true, 60));
    await page.queryChange({ search: 'a' });
    api.getAnalysesPages.mockRejectedValueOnce(new Error('offline'));
    await expect(page.needMore(60)).rejects.toThrow('offline');
    expect(ids(page.source)).toEqual(['q1']);
    expect(page.isLoadingMore).toBe(false);
  });
});

describe('compare selection', () => {
  it('locks horse and gait on the first pick and frees them when the selection empties', () => {
    const page = new AnalysesPageState();
    page.toggleCompareMode();
    page.toggleCompare('a1', 'h1', 'trot');
    expect([page.lockedHorseId, page.lockedGait, page.canCompare]).toEqual(['h1', 'trot', false]);
    page.toggleCompare('a2', 'h1', 'trot');
    expect([page.canCompare, page.compareCount, [...page.selection]]).toEqual([true, 2, ['a1', 'a2']]);
    page.toggleCompare('a1', 'h1', 'trot');
    page.toggleCompare('a2', 'h1', 'trot');
    expect([page.lockedHorseId, page.lockedGait, page.compareCount]).toEqual([null, null, 0]);
    page.toggleCompare('a3', 'h2', 'walk');
    page.toggleCompareMode();
    expect([page.compareMode, page.compareCount, page.lockedHorseId]).toEqual([false, 0, null]);
  });
});

describe('page rows', () => {
  it('take the display status and the horse list name, else the record name, else Unknown Horse', () => {
    const rows = pageRows(
      [
        analysis('a', { horseId: 'h1', horseName: 'Old', status: 'completed' }),
        analysis('b', { horseId: 'h9', horseName: 'Kept', status: 'in_queue' }),
        analysis('c', { horseId: 'h9' }),
      ],
      [{ horseId: 'h1', name: 'Aurora' }],
      'Unknown Horse',
    );
    expect(rows.map((row) => [row.horseName, row.status])).toEqual([
      ['Aurora', 'completed'],
      ['Kept', 'processing'],
      ['Unknown Horse', 'completed'],
    ]);
  });
});
