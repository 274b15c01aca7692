import { fireEvent, render, screen, waitFor, within } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { DiaryEntry } from '$lib/services/diary';
import { CacheKeys } from '$lib/services/cache';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import DiaryTab from './diary-tab.svelte';

const diary = vi.hoisted(() => ({
  getHorseDiaries: vi.fn<(horseId: string) => Promise<DiaryEntry[]>>(),
  getOfflineHorseDiaries: vi.fn<(horseId: string) => Promise<DiaryEntry[]>>(),
  createDiaryEntry: vi.fn(),
  updateDiaryEntry: vi.fn(),
  deleteDiaryEntry: vi.fn(),
}));
vi.mock('$lib/services/diary', async (original) => ({ ...(await original<object>()), ...diary }));
const documents = vi.hoisted(() => ({ resolveDocumentDate: vi.fn(() => Promise.resolve({})) }));
vi.mock('$lib/services/documents', async (original) => ({ ...(await original<object>()), ...documents }));
vi.mock('$lib/services/assistant', () => ({
  getHorseAiMemory: () => Promise.resolve({ diarySummary: 'Aurora is doing well.', updatedAt: null }),
}));
vi.mock('$lib/services/auth/state', async (original) => ({
  ...(await original<object>()),
  getCurrentUserId: () => 'demo',
}));

const shoeing = (diaryId: string, by: string): DiaryEntry => ({
  diaryId,
  id: diaryId,
  horseId: 'h1',
  category: 'shoeing',
  field1: 'normal',
  field2: '2025-03-01',
  field5: '95',
  createdAt: '2025-03-01T10:00:00Z',
  updatedAt: '2025-03-01T10:00:00Z',
  createdByUserId: by,
});
const horse = { horseId: 'h1', name: 'Cometa' };

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'warn').mockImplementation(() => {});
  diary.getOfflineHorseDiaries.mockResolvedValue([]);
  diary.getHorseDiaries.mockResolvedValue([shoeing('mine', 'demo'), shoeing('lenas', 'lena')]);
});

const entriesShown = () => screen.findAllByTestId('diary-entry');
const hasMenu = (entry: HTMLElement) =>
  entry.querySelector('[data-slot="dropdown-menu-trigger"], button') !== null;

describe('diary-tab', () => {
  it('lets a sharing editor change only their own entries and shows no summary', async () => {
    render(DiaryTab, { props: { horse, openCategory: 'shoeing', currency: 'EUR', canSetPrice: false } });
    const [mine, lenas] = await entriesShown();
    expect(hasMenu(mine!)).toBe(true);
    expect(hasMenu(lenas!)).toBe(false);
    expect(screen.queryByTestId('diary-ai-summary')).toBeNull();
    expect(mine).toHaveTextContent('95');
  });

  it('shows a reader no menus and no add buttons', async () => {
    render(DiaryTab, { props: { horse, openCategory: 'shoeing', currency: 'EUR', readOnly: true } });
    for (const entry of await entriesShown()) expect(hasMenu(entry)).toBe(false);
    expect(within(screen.getByTestId('diary-tab')).queryAllByRole('button', { name: /^Add entry/ })).toEqual(
      [],
    );
  });

  it('reloads when the assistant changed the diary, and counts the entries', async () => {
    const counts: number[] = [];
    render(DiaryTab, { props: { horse, onCountChange: (n: number) => counts.push(n) } });
    await waitFor(() => expect(counts.at(-1)).toBe(2));
    diary.getHorseDiaries.mockResolvedValue([shoeing('mine', 'demo')]);
    revalidateResources(CacheKeys.HORSE_DIARIES('h1'));
    await waitFor(() => expect(counts.at(-1)).toBe(1));
    expect(await screen.findByText('Aurora is doing well.')).toBeInTheDocument();
  });

  it('opens the form filled from a found date and links the first saved entry to it', async () => {
    diary.createDiaryEntry.mockResolvedValue({ ...shoeing('new', 'demo'), diaryId: 'new' });
    render(DiaryTab, {
      props: {
        horse,
        autoAddCategory: 'shoeing',
        openCategory: 'shoeing',
        prefillDate: '2025-05-01',
        prefillFromFile: {
          dateId: 'date-1',
          date: '2025-05-01',
          reminderDate: '2025-06-12',
          note: 'From the invoice',
        },
      },
    });
    const dialog = await screen.findByTestId('diary-entry-dialog', {}, { timeout: 2000 });
    expect(within(dialog).getByLabelText(/Notes/)).toHaveValue('From the invoice');
    await fireEvent.click(within(dialog).getByRole('button', { name: 'Add' }));
    await waitFor(() => expect(documents.resolveDocumentDate).toHaveBeenCalledWith('date-1', 'added', 'new'));
    expect(diary.createDiaryEntry).toHaveBeenCalledWith(
      'h1',
      expect.objectContaining({
        category: 'shoeing',
        field1: 'normal',
        field2: '2025-05-01',
        field3: '2025-06-12',
        field6: 'From the invoice',
      }),
    );
  });
});
