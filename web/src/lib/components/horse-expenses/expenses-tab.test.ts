import { fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { DiaryEntry } from '$lib/services/diary';
import ExpensesTab from './expenses-tab.svelte';

const diary = vi.hoisted(() => ({
  getHorseDiaries: vi.fn<(horseId: string) => Promise<DiaryEntry[]>>(),
  getOfflineHorseDiaries: vi.fn<(horseId: string) => Promise<DiaryEntry[]>>(),
}));
vi.mock('$lib/services/diary', async (original) => ({ ...(await original<object>()), ...diary }));

const entry = (category: string, fields: Partial<DiaryEntry>): DiaryEntry => ({
  diaryId: `${category}-${Object.values(fields).join()}`,
  horseId: 'h1',
  category,
  createdAt: '2025-01-05T10:00:00Z',
  updatedAt: '',
  ...fields,
});

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date(2025, 3, 15, 12));
  diary.getOfflineHorseDiaries.mockResolvedValue([]);
});
afterEach(() => vi.useRealTimers());

describe('expenses-tab', () => {
  it('shows the month spent, fifteen bars and the planned months ahead', async () => {
    diary.getHorseDiaries.mockResolvedValue([
      entry('boarding', { field1: 'Yard', field3: '2025-01-10', field5: '300' }),
      entry('shoeing', { field2: '2025-04-03', field3: '2025-06-10', field5: '1 250,50' }),
    ]);
    render(ExpensesTab, { props: { horse: { horseId: 'h1', name: 'Aurora' } } });
    const month = await screen.findByTestId('expenses-month');
    expect(month).toHaveTextContent('Spent in April 2025');
    const bars = within(screen.getByTestId('expenses-trend')).getAllByRole('button');
    expect(bars).toHaveLength(15);
    expect(bars[11]).toHaveAttribute('aria-pressed', 'true');
    expect(bars[14]?.getAttribute('aria-label')).toMatch(/^July 2025: .*300.* \(planned\)$/);

    const next = within(month).getByRole('button', { name: 'Next month' });
    for (let i = 0; i < 3; i += 1) await fireEvent.click(next);
    expect(month).toHaveTextContent('Planned for July 2025');
    expect(next).toBeDisabled();
    expect(screen.queryByTestId('expenses-change')).toBeNull();
  });

  it('offers boarding when no entry has a price', async () => {
    diary.getHorseDiaries.mockResolvedValue([entry('shoeing', { field2: '2025-04-03', field5: 'free' })]);
    const onAdd = vi.fn();
    render(ExpensesTab, { props: { horse: { horseId: 'h1', name: 'Aurora' }, onAdd } });
    await fireEvent.click(await screen.findByRole('button', { name: 'Add boarding' }));
    expect(onAdd).toHaveBeenCalledWith('boarding');
  });
});
