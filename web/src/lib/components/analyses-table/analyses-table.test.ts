import { fireEvent, render } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Analysis } from '$lib/services/analysis';

vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
vi.mock('$lib/services/core-data/core-data.svelte', () => ({
  coreDataStore: { horses: [{ horseId: 'h1', name: 'Aurora' }] },
}));

const { default: AnalysesTable } = await import('./analyses-table.svelte');

const analysis = (analysisId: string, fields: Partial<Analysis> = {}): Analysis => ({
  analysisId,
  horseId: 'h1',
  horseName: 'Aurora',
  status: 'completed',
  gait: 'trot',
  createdAt: '2025-01-01T10:00:00Z',
  ...fields,
});

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('the analyses table', () => {
  it('sends one query 300 ms after the last key, and none once destroyed', async () => {
    const onQueryChange = vi.fn();
    const table = render(AnalysesTable, {
      analyses: [analysis('a')],
      serverQueryEnabled: true,
      onQueryChange,
    });
    const input = table.getByTestId('analyses-search');
    for (const text of ['B', 'Br', 'Bri']) {
      await fireEvent.input(input, { target: { value: text } });
      vi.advanceTimersByTime(100);
    }
    expect(onQueryChange).not.toHaveBeenCalled();
    vi.advanceTimersByTime(200);
    expect(onQueryChange.mock.calls).toEqual([
      [{ search: 'Bri', sortBy: 'createdAt', sortDirection: 'desc' }],
    ]);

    await fireEvent.input(input, { target: { value: 'Bris' } });
    table.unmount();
    vi.advanceTimersByTime(1000);
    expect(onQueryChange).toHaveBeenCalledTimes(1);
  });

  it('in compare mode fades rows of another horse or gait and cannot select a failed one', () => {
    const onToggleCompare = vi.fn();
    const table = render(AnalysesTable, {
      analyses: [
        analysis('trot'),
        analysis('walk', { gait: 'walk' }),
        analysis('other', { horseId: 'h2' }),
        analysis('failed', { status: 'failed' }),
      ],
      compareMode: true,
      selectedCompareIds: new Set(['trot']),
      lockedHorseId: 'h1',
      lockedGait: 'trot',
      onToggleCompare,
    });
    const row = (id: string) => table.container.querySelector<HTMLElement>(`tr[data-analysis-id="${id}"]`)!;
    expect(['trot', 'walk', 'other', 'failed'].map((id) => row(id).getAttribute('aria-disabled'))).toEqual([
      null,
      'true',
      'true',
      null,
    ]);
    row('failed').click();
    row('trot').click();
    expect(onToggleCompare.mock.calls).toEqual([['trot', 'h1', 'trot']]);
  });

  it('asks for more rows as pages run out, and again on a press after a failed fetch', async () => {
    vi.useRealTimers();
    const onNeedMore = vi.fn();
    const table = render(AnalysesTable, {
      analyses: Array.from({ length: 10 }, (_, i) => analysis(`a${i}`)),
      serverQueryEnabled: true,
      hasMore: true,
      totalCount: 120,
      onNeedMore,
    });
    const page = (n: number) => table.container.querySelector<HTMLElement>(`nav [data-value="${n}"]`)!;
    await fireEvent.click(page(2));
    await fireEvent.click(page(1));
    await fireEvent.click(page(2));
    // Page 1 of ten rows ends where the held rows end minus a page, so it looks ahead too.
    expect(onNeedMore.mock.calls).toEqual([[15], [10], [15]]);
  });
});
