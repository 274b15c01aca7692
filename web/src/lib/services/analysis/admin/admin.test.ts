import { beforeEach, describe, expect, it, vi } from 'vitest';

const apiRequest = vi.fn();
const cacheDelete = vi.fn();
const cacheClear = vi.fn();
const revalidateResources = vi.fn();
vi.mock('$lib/api/request', () => ({ apiRequest }));
vi.mock('$lib/utils/change-signals.svelte', () => ({ revalidateResources }));
vi.mock('$lib/services/cache', async (original) => ({
  ...(await original<object>()),
  advancedCache: { delete: cacheDelete, clear: cacheClear },
}));

const { detailChanges, localDateTimeText, moveAnalyses, ownerText, parseResultDocument } =
  await import('./admin');

describe('parseResultDocument', () => {
  it.each([
    ['{"passes": []}', { passes: [] }],
    ['[1, 2]', null],
    ['42', null],
    ['null', null],
    ['{"broken": ', null],
  ])('%s', (text, document) => {
    expect(parseResultDocument(text)).toEqual(document);
  });
});

describe('detailChanges', () => {
  const analysis = { gait: 'trot', direction: 'left_to_right', createdAt: '2026-03-01T10:15:00Z' };
  const shown = localDateTimeText(analysis.createdAt);

  it.each([
    ['nothing changed', { gait: 'trot', direction: 'left_to_right', recordedAt: shown }, {}],
    ['a cleared date and gait', { gait: '', direction: 'left_to_right', recordedAt: '' }, {}],
    ['a new gait', { gait: 'walk', direction: 'left_to_right', recordedAt: shown }, { gait: 'walk' }],
    [
      'a new date, sent as UTC',
      { gait: 'trot', direction: 'right_to_left', recordedAt: '2026-03-02T08:05' },
      { direction: 'right_to_left', createdAt: new Date('2026-03-02T08:05').toISOString() },
    ],
  ])('%s', (_, fields, changes) => {
    expect(detailChanges(fields, analysis)).toEqual(changes);
  });

  it('reads a date without a zone designator as UTC', () => {
    expect(localDateTimeText('2026-03-01T10:15:00')).toBe(shown);
    expect(localDateTimeText('not a date')).toBe('');
  });
});

it('writes the owner as name, else user name, then the e-mail address', () => {
  expect(ownerText({ userId: 'u', email: 'a@b.c', firstName: 'Ada', lastName: 'Keller' })).toBe(
    'Ada Keller · a@b.c',
  );
  expect(ownerText({ userId: 'u', email: 'a@b.c', firstName: ' ', username: 'ada' })).toBe('ada · a@b.c');
});

describe('moveAnalyses', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    cacheDelete.mockRejectedValueOnce(new Error('disk')).mockResolvedValue(undefined);
    cacheClear.mockResolvedValue(undefined);
  });

  it('drops the cached answers of both horses and the moved records, even when one drop fails', async () => {
    apiRequest.mockResolvedValue({
      moved: ['a1'],
      skipped: [{ reason: 'already_there' }],
      noticeDueAt: null,
    });
    await expect(moveAnalyses(['a1', 'a2'], 'to', 'from')).resolves.toMatchObject({ moved: ['a1'] });
    expect(apiRequest).toHaveBeenCalledWith('/analyses/manage/move', {
      method: 'POST',
      body: { analysisIds: ['a1', 'a2'], horseId: 'to' },
    });
    expect(cacheDelete.mock.calls.map(([key]) => key as string)).toEqual([
      'analyses',
      'horse-analyses-to',
      'horse-analyses-from',
      'analysis-a1',
    ]);
    expect(cacheClear).toHaveBeenCalledWith('calendar');
    expect(revalidateResources).toHaveBeenCalledWith('analyses');
  });
});
