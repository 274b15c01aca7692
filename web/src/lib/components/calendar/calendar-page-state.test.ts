import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Analysis } from '$lib/services/analysis';

const service = vi.hoisted(() => ({
  getAnalyses: vi.fn(),
  getAnalysesCalendar: vi.fn(),
  getDiaryCalendar: vi.fn(),
}));
vi.mock('$lib/services/analysis', () => ({
  getAnalyses: service.getAnalyses,
  getAnalysesCalendar: service.getAnalysesCalendar,
}));
vi.mock('$lib/services/diary', async (original) => ({
  ...(await original<typeof import('$lib/services/diary')>()),
  getDiaryCalendar: service.getDiaryCalendar,
}));

const { CalendarPageData, INVALID_PAGE_SEQUENCE } = await import('./calendar-page-state.svelte');

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const analysis = (analysisId: string, status = 'completed'): Analysis => ({ analysisId, status });

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('the calendar page data', () => {
  it('keeps only the answer of the latest diary request', async () => {
    const slow = deferred<unknown[]>();
    service.getDiaryCalendar
      .mockReturnValueOnce(slow.promise)
      .mockResolvedValueOnce([{ date: '2024-04-02' }]);
    const data = new CalendarPageData();
    const first = data.loadDiary('2024-03-01', 1, 'all');
    await data.loadDiary('2024-04-01', 3, 'aurora');
    slow.resolve([{ date: '2024-03-02' }]);
    await first;
    expect(data.events).toEqual([{ date: '2024-04-02' }]);
    expect(service.getDiaryCalendar).toHaveBeenLastCalledWith(
      { dateFrom: '2024-04-01', dateTo: '2024-07-01', horseId: 'aurora' },
      true,
    );
  });

  it('keeps the analyses per day on screen when a later load fails', async () => {
    service.getAnalysesCalendar.mockResolvedValueOnce({ data: [{ date: '2024-03-02', count: 2 }] });
    service.getAnalysesCalendar.mockRejectedValueOnce(new Error('offline'));
    const data = new CalendarPageData();
    await data.loadAnalysesCalendar('all');
    await data.loadAnalysesCalendar('aurora', false);
    expect(data.analysisCounts.get('2024-03-02')).toBe(2);
    expect(service.getAnalysesCalendar).toHaveBeenLastCalledWith({ days: 365, horseId: 'aurora' }, false);
    expect(console.error).toHaveBeenCalledWith('Failed to fetch calendar data:', expect.any(Error));
  });

  it("reads a day's analyses page by page and leaves out the failed ones", async () => {
    service.getAnalyses
      .mockResolvedValueOnce({ items: [analysis('a'), analysis('b', 'failed')], hasMore: true })
      .mockResolvedValueOnce({ items: [analysis('c')], hasMore: false });
    const data = new CalendarPageData();
    await data.loadDayAnalyses('2024-03-31', 'all');
    expect(data.dayAnalyses.map((item) => item.analysisId)).toEqual(['a', 'c']);
    expect(data.dayAnalysesLoading).toBe(false);
    expect(service.getAnalyses).toHaveBeenNthCalledWith(2, 2, 100, {
      dateFrom: '2024-03-31T00:00:00.000Z',
      dateTo: '2024-04-01T00:00:00.000Z',
      horseId: undefined,
    });
  });

  it('stops a day whose pages never end', async () => {
    service.getAnalyses.mockResolvedValue({ items: [], hasMore: true });
    const data = new CalendarPageData();
    await data.loadDayAnalyses('2024-03-31', 'aurora');
    expect(service.getAnalyses).toHaveBeenCalledTimes(100);
    expect(console.error).toHaveBeenCalledWith(
      'Failed to fetch analyses for selected date:',
      new Error(INVALID_PAGE_SEQUENCE),
    );
    expect(data.dayAnalysesLoading).toBe(false);
  });
});
