import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnalysisProgress, AnalysisStatusCallback } from '$lib/services/analysis';

type ProgressHandlers = {
  onProgress: (record: AnalysisProgress, percent: number) => void;
  onDone: (record: AnalysisProgress) => void;
  onError: (message: string) => void;
};

const fakes = vi.hoisted(() => {
  const state = {
    pollerListener: null as AnalysisStatusCallback | null,
    progress: null as ProgressHandlers | null,
  };
  return {
    state,
    toast: { success: vi.fn(), error: vi.fn() },
    goto: vi.fn(),
    analyses: {
      getAnalysis: vi.fn(),
      checkActiveAnalyses: vi.fn(),
      pollAnalysisProgress: vi.fn(
        (
          _id: string,
          onProgress: ProgressHandlers['onProgress'],
          onDone: ProgressHandlers['onDone'],
          onError: ProgressHandlers['onError'],
        ) => {
          state.progress = { onProgress, onDone, onError };
          return vi.fn();
        },
      ),
      analysisStatusPoller: {
        syncState: vi.fn(() => Promise.resolve()),
        subscribe: vi.fn((listener: AnalysisStatusCallback) => {
          state.pollerListener = listener;
          return vi.fn();
        }),
      },
    },
  };
});
vi.mock('svelte-sonner', () => ({ toast: fakes.toast }));
vi.mock('$app/navigation', () => ({ goto: fakes.goto }));
vi.mock('$lib/services/analysis', () => fakes.analyses);
vi.mock('$lib/services/core-data/core-data.svelte', () => ({
  coreDataStore: { analyses: [], refresh: vi.fn() },
}));

const { AnalysisStore } = await import('./analysis-store.svelte');

let store: InstanceType<typeof AnalysisStore>;
// Every test follows its own analysis id: a toast is shown once per id within five minutes.
let serial = 0;
let id: string;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(1_000_000);
  for (const level of ['debug', 'warn', 'error'] as const)
    vi.spyOn(console, level).mockImplementation(() => {});
  window.history.replaceState({}, '', '/app/analyses');
  store = new AnalysisStore();
  id = `a-${(serial += 1)}`;
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  vi.clearAllMocks();
  fakes.analyses.getAnalysis.mockReset();
});

describe('upload speed and connection quality', () => {
  it('smooths the speed, keeps it through a retry notice and derives the quality', () => {
    store.setUploadProgress(0, 10_000_000, false);
    expect(store.uploadState).toEqual({
      fraction: 0,
      bytesPerSecond: null,
      secondsLeft: null,
      retrying: false,
    });
    expect(store.connectionQuality).toBe('good');

    vi.advanceTimersByTime(1000);
    store.setUploadProgress(100_000, 10_000_000, false);
    expect(store.uploadState?.bytesPerSecond).toBe(100_000);
    expect(store.connectionQuality).toBe('slow'); // 99 s left

    vi.advanceTimersByTime(1000);
    store.setUploadProgress(100_000, 10_000_000, true); // a retry: same bytes, older sample kept
    expect(store.uploadState).toMatchObject({ bytesPerSecond: 100_000, retrying: true });
    expect(store.connectionQuality).toBe('retrying');

    vi.advanceTimersByTime(1000);
    store.setUploadProgress(700_000, 10_000_000, false); // 600 kB over the 2 s since the kept sample
    expect(store.uploadState?.bytesPerSecond).toBeCloseTo(0.6 * 100_000 + 0.4 * 300_000);

    store.clearUploadProgress();
    expect(store.uploadState).toBeNull();
    expect(store.connectionQuality).toBe('good');
  });

  it.each([
    [6_100, 'slow'],
    [6_000, 'good'],
  ])('%s bytes left at 100 B/s count as %s', (left, quality) => {
    store.setUploadProgress(0, 100 + left, false);
    vi.advanceTimersByTime(1000);
    store.setUploadProgress(100, 100 + left, false);
    expect(store.connectionQuality).toBe(quality);
  });
});

describe('failures', () => {
  it('keeps the failure, resets the run and shows a translated toast once per analysis', () => {
    store.setAnalyzing(true);
    store.setProgress(42, 'Analyzing video...');
    store.handleAnalysisError('E_VIDEO_TOO_DARK: dark', id);
    expect(store).toMatchObject({
      analyzing: false,
      progress: 0,
      progressMessage: '',
      analysisInProgress: false,
      currentAnalysisId: null,
      analysisFailure: {
        rawMessage: 'E_VIDEO_TOO_DARK: dark',
        errorCode: 'E_VIDEO_TOO_DARK: dark',
        analysisId: id,
      },
    });
    expect(fakes.toast.error).toHaveBeenCalledWith('Analysis Failed ❌', {
      description:
        "The video is too dark to follow the horse's legs. Record again in daylight or in a well lit place, so the horse and its legs stand out clearly.",
      duration: 5000,
    });

    vi.advanceTimersByTime(299_000);
    store.handleAnalysisError('again', id);
    expect(fakes.toast.error).toHaveBeenCalledTimes(1);
  });

  it('shows no toast in the wizard, which shows the failure itself', () => {
    window.history.replaceState({}, '', '/app/analyses/new/h-1');
    store.handleAnalysisError('broken', id);
    expect(fakes.toast.error).not.toHaveBeenCalled();
    expect(store.analysisFailure?.rawMessage).toBe('broken');
  });
});

describe('following an analysis to its end', () => {
  it('ignores a completion notice for another analysis while a run is under way', async () => {
    await store.startPolling();
    store.setAnalyzing(true);
    store.setAnalysisInProgress(true);
    fakes.state.pollerListener!({
      isActive: false,
      completedAnalysisId: 'someone-else',
      completedStatus: 'completed',
    });
    await vi.runAllTimersAsync();
    expect(fakes.analyses.getAnalysis).not.toHaveBeenCalled();
    expect(fakes.toast.success).not.toHaveBeenCalled();
    expect(store.analyzing).toBe(true);
  });

  it('a completion notice while nothing runs here follows that analysis and announces it', async () => {
    await store.startPolling();
    store.setAnalysisInProgress(true);
    fakes.analyses.getAnalysis.mockResolvedValue({ analysisId: id, status: 'warning' });
    fakes.state.pollerListener!({ isActive: false, completedAnalysisId: id, completedStatus: 'completed' });
    await vi.runAllTimersAsync();
    expect(fakes.toast.success).toHaveBeenCalledWith('Analysis Completed!', {
      description: 'Your analysis has been completed with warnings.',
      duration: 5000,
    });
    expect(store).toMatchObject({ analysisInProgress: false, currentAnalysisId: null, isPolling: false });
  });

  it('on the completed progress shows 100 %, then checks after 500 ms and opens the result from the wizard', async () => {
    window.history.replaceState({}, '', '/app/analyses/new');
    fakes.analyses.getAnalysis.mockResolvedValue({ analysisId: id, status: 'completed' });
    store.setCurrentAnalysisId(id);
    fakes.state.progress!.onDone({ status: 'completed', progress: 100 });
    expect(store.progress).toBe(100);
    expect(store.progressMessage).toBe('Analysis Complete');
    await vi.advanceTimersByTimeAsync(499);
    expect(fakes.analyses.getAnalysis).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(fakes.analyses.getAnalysis).toHaveBeenCalledWith(id, false);
    expect(fakes.goto).toHaveBeenCalledWith(`/app/analyses/${id}`);
    expect(store.progress).toBe(100);
  });

  it('a progress polling timeout changes nothing', () => {
    store.setCurrentAnalysisId(id);
    fakes.state.progress!.onError('Analysis timeout: Exceeded 15 minutes');
    expect(store.currentAnalysisId).toBe(id);
    expect(store.analysisFailure).toBeNull();
  });

  it('checks three times, 2 s and 4 s apart, each check given 15 s', async () => {
    fakes.analyses.getAnalysis.mockReturnValue(new Promise(() => {}));
    store.setCurrentAnalysisId(id);
    const done = store.handleAnalysisCompletionOrFailure(id);
    const checksAt = (ms: number) =>
      vi.advanceTimersByTimeAsync(ms).then(() => fakes.analyses.getAnalysis.mock.calls.length);
    expect(await checksAt(0)).toBe(1);
    expect(await checksAt(15_000 + 1_999)).toBe(1);
    expect(await checksAt(1)).toBe(2);
    expect(await checksAt(15_000 + 3_999)).toBe(2);
    expect(await checksAt(1)).toBe(3);
    await vi.advanceTimersByTimeAsync(15_000);
    await done;
    expect(console.warn).toHaveBeenCalledWith(`Completion check 3/3 failed for ${id}`);
  });

  // An analysis whose end cannot be confirmed is announced only as the backend already reported it.
  it.each([
    ['the progress polling reported a failure', 'failed', 'error'],
    ['the progress polling reported completion', 'completed', 'success'],
    ['nothing was reported', null, null],
  ])('three unreachable checks when %s', async (_, reported, toastKind) => {
    fakes.analyses.getAnalysis.mockRejectedValue(new Error('offline'));
    store.setAnalysisInProgress(true);
    store.setCurrentAnalysisId(id);
    // A reported end starts the check itself; without one the caller asks for it.
    if (reported)
      fakes.state.progress!.onDone({ status: reported, progress: 0, errorMessage: 'E_PASS_SINGLE' });
    else void store.handleAnalysisCompletionOrFailure(id);
    await vi.runAllTimersAsync();

    expect(fakes.toast.error).toHaveBeenCalledTimes(toastKind === 'error' ? 1 : 0);
    expect(fakes.toast.success).toHaveBeenCalledTimes(toastKind === 'success' ? 1 : 0);
    if (toastKind === 'error') expect(store.analysisFailure?.rawMessage).toBe('E_PASS_SINGLE');
    else expect(store.analysisFailure).toBeNull();
    expect(store).toMatchObject({ currentAnalysisId: null, analysisInProgress: false, analyzing: false });
  });

  it('drops the answer when another analysis is followed meanwhile', async () => {
    let answer!: (value: unknown) => void;
    fakes.analyses.getAnalysis.mockReturnValue(new Promise((resolve) => (answer = resolve)));
    store.setCurrentAnalysisId(id);
    const done = store.handleAnalysisCompletionOrFailure(id);
    store.setCurrentAnalysisId('other');
    answer({ analysisId: id, status: 'failed', errorMessage: 'late' });
    await done;
    expect(store.analysisFailure).toBeNull();
    expect(store.currentAnalysisId).toBe('other');
  });
});

describe('blocking a new analysis', () => {
  it.each([
    ['active', () => Promise.resolve({ hasActive: true }), true],
    ['idle', () => Promise.resolve({ hasActive: false }), false],
    ['unreachable', () => Promise.reject(new Error('offline')), false],
  ])('a backend that is %s blocks: %s', async (_, answer, blocks) => {
    fakes.analyses.checkActiveAnalyses.mockImplementation(answer);
    expect(await store.shouldBlockNewAnalysis()).toBe(blocks);
    expect(fakes.analyses.checkActiveAnalyses).toHaveBeenCalledWith(false);
  });
});
