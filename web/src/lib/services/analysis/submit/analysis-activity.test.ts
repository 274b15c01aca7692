import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { Analysis } from '$lib/services/analysis';
import type { VideoUploadItem } from '$lib/services/video-queue';

const fakes = vi.hoisted(() => ({
  queue: [] as VideoUploadItem[],
  recent: [] as Analysis[],
  getAnalyses: vi.fn(),
  deleteAnalysis: vi.fn(() => Promise.resolve()),
  removeItem: vi.fn(() => Promise.resolve()),
}));
vi.mock('$lib/services/auth/state', () => ({ getCurrentUserId: () => 'user-1' }));
vi.mock('$lib/services/video-queue', () => ({
  videoQueue: { getQueue: () => Promise.resolve(fakes.queue), removeItem: fakes.removeItem },
}));
vi.mock('$lib/services/analysis', () => ({
  getAnalyses: fakes.getAnalyses,
  deleteAnalysis: fakes.deleteAnalysis,
}));

const activity = await import('./analysis-activity');
const { analysisBusyDialog, matchesPendingAnalysis } = activity;

const T = Date.parse('2026-05-01T10:00:00Z');
const item = (id: string, fields: Partial<VideoUploadItem> = {}): VideoUploadItem => ({
  id,
  ownerUserId: 'user-1',
  horseId: 'h1',
  direction: 'unknown',
  gait: 'walk',
  localVideoPath: `/data/${id}.mp4`,
  fileName: `${id}.mp4`,
  fileSize: 10,
  createdAt: T,
  status: 'queued',
  retries: 0,
  ...fields,
});
const analysis = (analysisId: string, status: string, offsetMs = 0, horseId = 'h1'): Analysis => ({
  analysisId,
  status,
  horseId,
  createdAt: new Date(T + offsetMs).toISOString(),
});

beforeEach(() => {
  fakes.queue = [];
  fakes.recent = [];
  vi.clearAllMocks();
  fakes.getAnalyses.mockImplementation(() => Promise.resolve({ items: fakes.recent }));
  analysisBusyDialog.close();
});

describe('matchesPendingAnalysis', () => {
  it.each([
    [analysis('a', 'pending', 60_000), true],
    [analysis('a', 'pending', -3_600_000), true],
    [analysis('a', 'pending', 60_001), false],
    [analysis('a', 'pending', -3_600_001), false],
    [analysis('a', 'pending', 0, 'h2'), false],
    [analysis('a', 'processing', 0), false],
  ])('%j: %s', (candidate, matches) => {
    expect(matchesPendingAnalysis(item('x'), candidate)).toBe(matches);
  });
});

describe('the gate and the busy dialog', () => {
  it('counts only the current user’s waiting uploads, newest first', async () => {
    fakes.queue = [
      item('old', { createdAt: T - 5 }),
      item('sending', { status: 'uploading', createdAt: T + 5 }),
      item('waiting', { status: 'retry_wait' }),
      item('broken', { status: 'failed_permanent' }),
      item('foreign', { ownerUserId: 'user-2' }),
    ];
    expect((await activity.getUnsentUploads()).map((unsent) => unsent.id)).toEqual([
      'sending',
      'waiting',
      'old',
    ]);
  });

  it('one queued upload makes the gate answer "busy" with the unsent dialog open', async () => {
    fakes.queue = [item('x')];
    expect(await activity.checkCanStartNewAnalysis()).toBe('busy');
    expect(analysisBusyDialog.state).toMatchObject({ kind: 'unsent', hasLocalVideo: true });
    expect(fakes.getAnalyses).toHaveBeenCalledWith(1, 10);
  });

  it('an empty queue lets a new analysis start and opens nothing', async () => {
    expect(await activity.checkCanStartNewAnalysis()).toBe('ok');
    expect(analysisBusyDialog.state).toBeNull();
  });

  it.each([
    ['a pending analysis and none running', ['pending'], { kind: 'unsent', hasLocalVideo: false }],
    [
      'a processing one beside a pending one',
      ['pending', 'processing'],
      { kind: 'running', analysisId: 'a1' },
    ],
    ['one in the queue', ['completed', 'in_queue'], { kind: 'running', analysisId: 'a1' }],
    ['nothing known', [], { kind: 'running' }],
  ])('with %s the dialog says %j', async (_, statuses, state) => {
    fakes.recent = statuses.map((status, at) => analysis(`a${at}`, status));
    await activity.showAnalysisBusyDialog();
    expect(analysisBusyDialog.state).toEqual({
      ...state,
      ...(state.kind === 'unsent' ? { analyses: fakes.recent } : {}),
    });
  });

  it('an unreachable backend counts as no analyses', async () => {
    fakes.getAnalyses.mockRejectedValue(new Error('offline'));
    await activity.showAnalysisBusyDialog();
    expect(analysisBusyDialog.state).toEqual({ kind: 'running' });
  });

  it('the dialog about one pending analysis knows whether its video waits here', async () => {
    fakes.queue = [item('x')];
    const pending = analysis('p', 'pending', 30_000);
    await activity.showUnsentAnalysisDialog(pending);
    expect(analysisBusyDialog.state).toEqual({
      kind: 'unsent',
      hasLocalVideo: true,
      analyses: [pending],
      analysis: pending,
    });
  });
});

describe('discarding unsent analyses', () => {
  it('with serverDeleted removes the matching queue items without asking the backend', async () => {
    fakes.queue = [item('x'), item('other', { horseId: 'h9' })];
    await activity.discardUnsentAnalysis({ analysis: analysis('p', 'pending'), serverDeleted: true });
    expect(fakes.deleteAnalysis).not.toHaveBeenCalled();
    expect(fakes.removeItem.mock.calls).toEqual([['x']]);
  });

  it('a failed delete on the backend leaves the video in the queue', async () => {
    fakes.deleteAnalysis.mockRejectedValueOnce(new Error('offline'));
    const pending = analysis('p', 'pending');
    await expect(activity.discardUnsentAnalysis({ item: item('x'), analyses: [pending] })).rejects.toThrow(
      'offline',
    );
    expect(fakes.removeItem).not.toHaveBeenCalled();
  });

  it('reconciling deletes every pending analysis and removes every unsent upload', async () => {
    const x = item('x');
    const y = item('y', { horseId: 'h2', createdAt: T - 10 });
    fakes.queue = [x, y];
    const a = analysis('A', 'pending');
    const b = analysis('B', 'pending', 0, 'h3');
    await activity.reconcileUnsentUploads([a, b, analysis('C', 'completed')]);
    expect(fakes.deleteAnalysis.mock.calls).toEqual([['A'], ['B']]);
    expect(fakes.removeItem.mock.calls).toEqual([['x'], ['y']]);
  });
});
