import { fireEvent, render, waitFor } from '@testing-library/svelte';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { DiaryCalendarEvent } from '$lib/services/diary';

const resolveDocumentDate = vi.hoisted(() => vi.fn());
const toasts = vi.hoisted(() => ({ error: vi.fn(), success: vi.fn() }));
vi.mock('svelte-sonner', () => ({ toast: toasts }));
vi.mock('$lib/services/documents', async (original) => ({
  ...(await original<typeof import('$lib/services/documents')>()),
  resolveDocumentDate,
}));

const { default: FoundDateBlock } = await import('./found-date-block.svelte');

const found = (fields: Partial<DiaryCalendarEvent> = {}): DiaryCalendarEvent => ({
  date: '2025-06-01',
  horseId: 'aurora',
  horseName: 'Aurora',
  eventType: 'suggestion',
  diaryId: 'found-1',
  category: 'documents',
  message: 'Next influenza vaccination',
  due: true,
  file: { documentId: 'doc-1', name: 'Certificate' },
  canManage: true,
  ...fields,
});

function show(event: DiaryCalendarEvent) {
  const props = { event, locale: 'en-GB', onaddfromfile: vi.fn(), onchanged: vi.fn() };
  return { ...render(FoundDateBlock, { props }), props };
}

beforeEach(() => {
  vi.clearAllMocks();
  vi.spyOn(console, 'error').mockImplementation(() => {});
});

describe('a date found in a file', () => {
  it('hands the date reference to "Add to diary" when no entry matches', async () => {
    const { getByRole, props } = show(found());
    await fireEvent.click(getByRole('button', { name: 'Add to diary' }));
    expect(props.onaddfromfile).toHaveBeenCalledWith(
      {
        horseId: 'aurora',
        dateId: 'found-1',
        date: '2025-06-01',
        due: true,
        title: 'Next influenza vaccination',
        fileName: 'Certificate',
      },
      'documents',
    );
  });

  it('attaches the file to the matching entry', async () => {
    resolveDocumentDate.mockResolvedValue({});
    const match = { diaryId: 'diary-7', category: 'vaccinations', date: '2025-06-01' };
    const { getByRole, getByText, props } = show(found({ match, category: 'vaccinations' }));
    expect(getByText('Already in the diary: Vaccinations, 1 Jun')).toBeTruthy();
    await fireEvent.click(getByRole('button', { name: 'Attach file to this entry' }));
    await waitFor(() => expect(props.onchanged).toHaveBeenCalled());
    expect(resolveDocumentDate).toHaveBeenCalledWith('found-1', 'linked', 'diary-7');
    expect(toasts.success).toHaveBeenCalledWith('File attached to the diary entry');
  });

  it('stays as it was when dismissing fails, and says the entry was not saved', async () => {
    let fail!: (error: Error) => void;
    resolveDocumentDate.mockReturnValue(new Promise((_, reject) => (fail = reject)));
    const { getByRole, props } = show(found());
    const dismiss = getByRole('button', { name: 'Dismiss' });
    await fireEvent.click(dismiss);
    expect((dismiss as HTMLButtonElement).disabled).toBe(true);
    expect((getByRole('button', { name: 'Add to diary' }) as HTMLButtonElement).disabled).toBe(true);
    fail(new Error('500'));
    await waitFor(() => expect(toasts.error).toHaveBeenCalledWith('Failed to save entry'));
    expect(resolveDocumentDate).toHaveBeenCalledWith('found-1', 'dismissed', undefined);
    expect(props.onchanged).not.toHaveBeenCalled();
    expect((dismiss as HTMLButtonElement).disabled).toBe(false);
  });

  it('offers no actions to a user who cannot manage the date', () => {
    const { queryByRole } = show(found({ canManage: false }));
    expect(queryByRole('button', { name: 'Dismiss' })).toBeNull();
    expect(queryByRole('button', { name: 'Add to diary' })).toBeNull();
  });
});
