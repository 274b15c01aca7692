import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { AnalysisProgress } from '$lib/services/analysis';

const api = vi.hoisted(() => ({
  getAnalysisProgress: vi.fn<(id: string) => Promise<AnalysisProgress>>(),
  getAnalysis: vi.fn(),
  submitAnalysisVideo: vi.fn(),
}));
vi.mock('$lib/services/analysis', () => ({ ...api, QUEUED_OFFLINE: 'queued_offline' }));

const {
  POLL_DELAY_MS,
  POLL_ROUNDS,
  nextShownProgress,
  pollAnalysisUntilDone,
  runAnalysisWorkflow,
  WorkflowTexts,
} = await import('./analysis-workflow');

const running = (progress: number, status = 'processing'): AnalysisProgress => ({ status, progress });

beforeEach(() => {
  vi.useFakeTimers();
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
});
afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  for (const mock of Object.values(api)) mock.mockReset();
});

// Runs the poll over scripted answers (one per round, the last repeated) and collects the shown
// percentages; the poll ends with a completion after the script.
async function shownOver(answers: AnalysisProgress[]): Promise<number[]> {
  const script = [...answers, { status: 'completed', progress: 100 }];
  let round = 0;
  api.getAnalysisProgress.mockImplementation(() =>
    Promise.resolve(script[Math.min(round++, script.length - 1)]!),
  );
  const shown: number[] = [];
  const done = pollAnalysisUntilDone(
    'a-1',
    (percent) => shown.push(percent),
    () => {},
  );
  await vi.runAllTimersAsync();
  await done;
  return shown.slice(0, -1);
}

describe('the progress shown while the backend works', () => {
  it.each([
    // shown before, reported, shown after
    [20, 0, 9],
    [9, 0, 9],
    [9, 15, 15],
    [15, 15, 15.3],
    [18.9, 15, 19],
    [19, 15, 19],
    [20, 120, 95],
    [95, 95, 95.3],
    [98, 95, 98],
    [40, -5, 9],
  ])('from %s with %s reported shows %s', (shown, reported, expected) => {
    expect(nextShownProgress(shown, reported)).toBeCloseTo(expected, 10);
  });

  it('drops to 9 right after the upload, then climbs with the backend and creeps below the next step', async () => {
    const shown = await shownOver([
      running(0, 'in_queue'),
      running(0),
      running(15),
      ...Array.from({ length: 20 }, () => running(15)),
    ]);
    expect(shown.slice(0, 5)).toEqual([9, 9, 15, 15, 16]);
    expect(Math.max(...shown)).toBe(19);
  });

  it('asks every 5 s, with the queue and analysis texts, and passes the time left', async () => {
    const texts: string[] = [];
    const estimates: (number | null)[] = [];
    let round = 0;
    const answers = [
      { status: 'in_queue', progress: 0 },
      { status: 'processing', progress: 30, estimatedSecondsRemaining: 40 },
      { status: 'completed', progress: 100 },
    ];
    api.getAnalysisProgress.mockImplementation(() => Promise.resolve(answers[round++]!));
    const done = pollAnalysisUntilDone(
      'a-1',
      (_, text) => texts.push(text),
      (seconds) => estimates.push(seconds),
    );
    await vi.advanceTimersByTimeAsync(0);
    expect(api.getAnalysisProgress).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(POLL_DELAY_MS - 1);
    expect(api.getAnalysisProgress).toHaveBeenCalledTimes(1);
    await vi.advanceTimersByTimeAsync(POLL_DELAY_MS * 2);
    expect(await done).toEqual({ status: 'completed' });
    expect(texts).toEqual([
      'Your analysis will start soon...',
      'Analyzing video...',
      'Analysis completed! Processing results...',
    ]);
    expect(estimates).toEqual([null, 40, null]);
  });

  it("ends a failure with the analysis's own message, asking again when that read fails", async () => {
    api.getAnalysisProgress.mockResolvedValue({ status: 'failed', progress: 0 });
    api.getAnalysis
      .mockRejectedValueOnce(new Error('offline'))
      .mockResolvedValueOnce({ analysisId: 'a-1', errorMessage: 'E_PASS_SINGLE: one pass' });
    const done = pollAnalysisUntilDone(
      'a-1',
      () => {},
      () => {},
    );
    await vi.runAllTimersAsync();
    expect(await done).toEqual({ status: 'failed', errorMessage: 'E_PASS_SINGLE: one pass' });
    expect(api.getAnalysisProgress).toHaveBeenCalledTimes(2);
    expect(api.getAnalysis).toHaveBeenCalledWith('a-1', false);
    expect(console.error).toHaveBeenCalledWith('Error polling analysis status:', expect.any(Error));
  });

  it('without a message a failure says it failed on the server; endless work times out', async () => {
    api.getAnalysisProgress.mockResolvedValueOnce({ status: 'failed', progress: 0 });
    api.getAnalysis.mockResolvedValueOnce({ analysisId: 'a-1' });
    const failed = pollAnalysisUntilDone(
      'a-1',
      () => {},
      () => {},
    );
    await vi.runAllTimersAsync();
    expect(await failed).toEqual({ status: 'failed', errorMessage: WorkflowTexts.failedOnServer });

    api.getAnalysisProgress.mockReset().mockRejectedValue(new Error('down'));
    const endless = pollAnalysisUntilDone(
      'a-1',
      () => {},
      () => {},
    );
    await vi.runAllTimersAsync();
    expect(await endless).toEqual({
      status: 'failed',
      errorMessage: 'Analysis timed out - took longer than expected',
    });
    expect(api.getAnalysisProgress).toHaveBeenCalledTimes(POLL_ROUNDS);
  });
});

describe('runAnalysisWorkflow', () => {
  const horse = { horseId: 'h-1', name: 'Aurora' };
  const run = (overrides: Record<string, unknown> = {}) => {
    const progress: [number, string][] = [];
    const uploaded: string[] = [];
    const result = runAnalysisWorkflow({
      videoPath: '/videos/clip.mp4',
      horse,
      fps: 30,
      skipValidation: true,
      progressCallback: (percent, text) => progress.push([percent, text]),
      estimateCallback: () => {},
      onVideoUploaded: (id) => uploaded.push(id),
      ...overrides,
    });
    return { result, progress, uploaded };
  };

  it('sends the video as a walk of unknown direction and follows it to completion', async () => {
    api.submitAnalysisVideo.mockResolvedValue({ analysisId: 'a-5', status: 'pending' });
    api.getAnalysisProgress.mockResolvedValue({ status: 'completed', progress: 100 });
    const { result, progress, uploaded } = run();
    await vi.runAllTimersAsync();
    expect(await result).toEqual({
      analysisId: 'a-5',
      status: 'completed',
      localVideoPath: '/videos/clip.mp4',
      isSuccess: true,
    });
    expect(api.submitAnalysisVideo).toHaveBeenCalledWith('/videos/clip.mp4', {
      horseId: 'h-1',
      direction: 'unknown',
      gait: 'walk',
      fps: 30,
    });
    expect(uploaded).toEqual(['a-5']);
    expect(progress).toEqual([
      [5, 'Preparing video for upload...'],
      [10, 'Uploading video...'],
      [20, 'Uploading video...'],
      [95, 'Analysis completed! Processing results...'],
      [100, 'Analysis completed successfully!'],
    ]);
  });

  it('a video kept in the upload queue answers "queued" without an analysis', async () => {
    api.submitAnalysisVideo.mockResolvedValue({ analysisId: 'upload_1', status: 'queued_offline' });
    const { result, uploaded } = run();
    expect(await result).toEqual({
      analysisId: '',
      status: 'queued',
      localVideoPath: '/videos/clip.mp4',
      isSuccess: false,
    });
    expect(uploaded).toEqual([]);
    expect(api.getAnalysisProgress).not.toHaveBeenCalled();
  });

  it('passes a failed poll on with its analysis id and message', async () => {
    api.submitAnalysisVideo.mockResolvedValue({ analysisId: 'a-6', status: 'pending' });
    api.getAnalysisProgress.mockResolvedValue({ status: 'failed', progress: 0 });
    api.getAnalysis.mockResolvedValue({ analysisId: 'a-6', errorMessage: 'E_VIDEO_TOO_DARK' });
    const { result } = run();
    await vi.runAllTimersAsync();
    expect(await result).toMatchObject({
      analysisId: 'a-6',
      status: 'failed',
      isSuccess: false,
      errorMessage: 'E_VIDEO_TOO_DARK',
    });
  });

  it.each([
    [new Error('disk full'), 'disk full'],
    ['not an error', 'Unknown error occurred'],
  ])('never fails: a thrown %o becomes "%s"', async (thrown, message) => {
    api.submitAnalysisVideo.mockImplementation(() => {
      // Whatever a dependency throws, an error object or not.
      // eslint-disable-next-line @typescript-eslint/only-throw-error
      throw thrown;
    });
    expect(await run().result).toEqual({
      analysisId: '',
      status: 'failed',
      localVideoPath: '/videos/clip.mp4',
      isSuccess: false,
      errorMessage: message,
    });
  });
});
