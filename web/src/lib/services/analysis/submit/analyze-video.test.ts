import { describe, expect, it, vi } from 'vitest';
import type { UploadState } from '../store/analysis-store.svelte';
import type { WorkflowOptions, WorkflowResult } from '../workflow/analysis-workflow';
import { createAnalyzeVideo, type AnalysisStoreControl, type UploadProgress } from './analyze-video';

// An analysis store that keeps what the run sets and derives the upload state simply: the fraction
// sent, a speed the test chooses, and "retrying" while a retry is announced.
class FakeStore implements AnalysisStoreControl {
  analyzing = true;
  videoUploaded = false;
  uploadState: UploadState | null = null;
  bytesPerSecond: number | null = null;
  block = false;
  log: unknown[][] = [];

  get connectionQuality() {
    if (!this.uploadState) return 'good' as const;
    return this.uploadState.retrying ? ('retrying' as const) : ('good' as const);
  }

  private note(...entry: unknown[]) {
    this.log.push(entry);
  }
  shouldBlockNewAnalysis = () => Promise.resolve(this.block);
  setAnalysisInProgress = (flag: boolean) => this.note('setAnalysisInProgress', flag);
  startPolling = () => {
    this.note('startPolling');
    return Promise.resolve();
  };
  setUploadProgress = (uploaded: number, total: number, retrying: boolean) => {
    this.note('setUploadProgress', uploaded, total, retrying);
    this.uploadState = {
      fraction: uploaded / total,
      bytesPerSecond: this.bytesPerSecond,
      secondsLeft: null,
      retrying,
    };
  };
  clearUploadProgress = () => {
    this.note('clearUploadProgress');
    this.uploadState = null;
  };
  setProgress = (value: number, text?: string) => this.note('setProgress', value, text);
  setEstimatedSecondsRemaining = (seconds: number | null) =>
    this.note('setEstimatedSecondsRemaining', seconds);
  setSubmittedAnalysisId = (id: string) => this.note('setSubmittedAnalysisId', id);
  setVideoUploaded = (flag: boolean) => {
    this.note('setVideoUploaded', flag);
    this.videoUploaded = flag;
  };
  setUploadQueued = () => this.note('setUploadQueued');
  setCurrentAnalysisId = (id: string | null) => this.note('setCurrentAnalysisId', id);
  handleAnalysisCompletionOrFailure = (id: string) => {
    this.note('handleAnalysisCompletionOrFailure', id);
    return Promise.resolve();
  };
  handleAnalysisError = (message: string, analysisId?: string) =>
    this.note('handleAnalysisError', message, analysisId);
}

const horse = { horseId: 'h-1', name: 'Aurora' };

// The world of one run: the store, the workflow (scripted by the test), the progress events of the
// native upload and the funnel, all fakes.
function setup(
  workflow: (options: WorkflowOptions, emit: (p: UploadProgress) => void) => Promise<WorkflowResult>,
) {
  const store = new FakeStore();
  let handler: ((progress: UploadProgress) => void) | null = null;
  const unlisten = vi.fn();
  // Events keep arriving after an unlisten, as a late native event would: the run must ignore them.
  const emit = (progress: UploadProgress) => handler?.(progress);
  const funnel = { trackAnalysisFunnel: vi.fn(), endAnalysisFlow: vi.fn() };
  const services = {
    store,
    showAnalysisBusyDialog: vi.fn(() => Promise.resolve()),
    runAnalysisWorkflow: vi.fn((options: WorkflowOptions) => workflow(options, emit)),
    setKeepScreenOn: vi.fn((_on: boolean) => {}),
    listenUploadProgress: vi.fn((h: (progress: UploadProgress) => void) => {
      handler = h;
      return Promise.resolve(unlisten);
    }),
    loadFunnel: () => Promise.resolve(funnel),
    isOnline: () => false,
    translate: (key: string, params?: Record<string, unknown>) => `${key} ${JSON.stringify(params ?? {})}`,
  };
  return { store, services, funnel, unlisten, analyzeVideo: createAnalyzeVideo(services) };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
const result = (fields: Partial<WorkflowResult>): WorkflowResult => ({
  analysisId: '',
  status: 'failed',
  localVideoPath: '/videos/clip.mp4',
  isSuccess: false,
  ...fields,
});

describe('AnalyzeVideo', () => {
  it.each([
    [29.97, true],
    [undefined, false],
    [null, false],
  ])('with fps %s asks the workflow to skip validation: %s', async (fps, skip) => {
    const { services, analyzeVideo } = setup(() => Promise.resolve(result({ status: 'failed' })));
    vi.spyOn(console, 'error').mockImplementation(() => {});
    await analyzeVideo('/videos/clip.mp4', horse, fps);
    const options = services.runAnalysisWorkflow.mock.calls[0]![0];
    expect(options).toMatchObject({ videoPath: '/videos/clip.mp4', horse, skipValidation: skip });
  });

  it('opens the busy dialog instead of starting while another analysis runs', async () => {
    const { store, services, analyzeVideo } = setup(() => Promise.resolve(result({})));
    store.block = true;
    expect(await analyzeVideo('/videos/clip.mp4', horse, 30)).toBe(false);
    expect(services.showAnalysisBusyDialog).toHaveBeenCalledTimes(1);
    expect(services.runAnalysisWorkflow).not.toHaveBeenCalled();
    expect(store.log).toEqual([]);
  });

  it('shows upload progress until the video is handed over, and ignores progress after it', async () => {
    const { store, services, funnel, unlisten, analyzeVideo } = setup((options, emit) => {
      emit({ uploadedBytes: 250, totalBytes: 1000, retrying: false });
      options.onVideoUploaded('a-42');
      emit({ uploadedBytes: 1000, totalBytes: 1000, retrying: false });
      options.progressCallback(20, 'Uploading video...');
      options.estimateCallback(90);
      return Promise.resolve(result({ analysisId: 'a-42', status: 'completed', isSuccess: true }));
    });
    expect(await analyzeVideo('/videos/clip.mp4', horse, 30)).toBe('a-42');
    await settle();

    expect(store.log).toEqual([
      ['setAnalysisInProgress', true],
      ['startPolling'],
      ['setUploadProgress', 250, 1000, false],
      ['setProgress', 12.5, 'analysisWizard.uploadingVideo {"percent":25}'],
      ['setSubmittedAnalysisId', 'a-42'],
      ['clearUploadProgress'],
      ['setVideoUploaded', true],
      ['setProgress', 20, 'Uploading video...'],
      ['setEstimatedSecondsRemaining', 90],
      ['setCurrentAnalysisId', 'a-42'],
      ['handleAnalysisCompletionOrFailure', 'a-42'],
    ]);
    expect(unlisten).toHaveBeenCalled();
    expect(services.setKeepScreenOn.mock.calls.map(([on]) => on)).toEqual([true, false, false]);
    expect(funnel.endAnalysisFlow.mock.calls).toEqual([['sent']]);
  });

  it('ignores progress once the store no longer says it is analysing', async () => {
    const { store, analyzeVideo } = setup((options, emit) => {
      store.analyzing = false;
      emit({ uploadedBytes: 10, totalBytes: 100, retrying: false });
      options.onVideoUploaded('a-1');
      return Promise.resolve(result({ analysisId: 'a-1', status: 'completed', isSuccess: true }));
    });
    await analyzeVideo('/videos/clip.mp4', horse);
    expect(store.log.some(([name]) => name === 'setUploadProgress')).toBe(false);
  });

  it('records a slow upload once, with its speed and size', async () => {
    const { store, funnel, analyzeVideo } = setup((options, emit) => {
      store.bytesPerSecond = 31250;
      emit({ uploadedBytes: 1000000, totalBytes: 12345678, retrying: true });
      emit({ uploadedBytes: 1000000, totalBytes: 12345678, retrying: true });
      options.onVideoUploaded('a-7');
      return Promise.resolve(result({ analysisId: 'a-7', status: 'completed', isSuccess: true }));
    });
    await analyzeVideo('/videos/clip.mp4', horse, 30);
    await settle();
    expect(funnel.trackAnalysisFunnel.mock.calls).toEqual([
      ['upload_slow', { quality: 'retrying', kbps: 250, sizeMB: 12.3 }],
    ]);
  });

  it('a queued video ends the flow as queued and answers false', async () => {
    const { store, services, funnel, analyzeVideo } = setup(() =>
      Promise.resolve(result({ status: 'queued' })),
    );
    expect(await analyzeVideo('/videos/clip.mp4', horse, 30)).toBe(false);
    await settle();
    expect(store.log.at(-1)).toEqual(['setUploadQueued']);
    expect(funnel.trackAnalysisFunnel.mock.calls).toEqual([['upload_queued', { online: false }]]);
    expect(funnel.endAnalysisFlow.mock.calls).toEqual([['queued']]);
    expect(services.setKeepScreenOn).toHaveBeenLastCalledWith(false);
  });

  it('a failed workflow hands its message and analysis id to the store and answers false', async () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const { store, funnel, analyzeVideo } = setup(() =>
      Promise.resolve(result({ analysisId: 'a-9', errorMessage: 'E_VIDEO_TOO_DARK: too dark' })),
    );
    expect(await analyzeVideo('/videos/clip.mp4', horse, 30)).toBe(false);
    await settle();
    expect(error).toHaveBeenCalledWith('❌ API analysis failed:', 'E_VIDEO_TOO_DARK: too dark');
    expect(funnel.trackAnalysisFunnel.mock.calls).toEqual([
      ['upload_failed', { reason: 'workflow', error: 'E_VIDEO_TOO_DARK: too dark' }],
    ]);
    expect(store.log.at(-1)).toEqual(['handleAnalysisError', 'E_VIDEO_TOO_DARK: too dark', 'a-9']);
  });

  it.each([
    [new Error('disk full'), 'disk full'],
    ['a bare text', 'An unexpected error occurred during analysis.'],
  ])('a thrown %o becomes "%s" in the store, and the run still ends cleanly', async (thrown, message) => {
    vi.spyOn(console, 'error').mockImplementation(() => {});
    // The workflow may fail with anything, a bare text too.
    // eslint-disable-next-line @typescript-eslint/prefer-promise-reject-errors
    const { store, services, funnel, unlisten, analyzeVideo } = setup(() => Promise.reject(thrown));
    expect(await analyzeVideo('/videos/clip.mp4', horse, 30)).toBe(false);
    await settle();
    expect(store.log.at(-1)).toEqual(['handleAnalysisError', message, undefined]);
    expect(funnel.trackAnalysisFunnel.mock.calls).toEqual([
      ['upload_failed', { reason: 'exception', error: message }],
    ]);
    expect(unlisten).toHaveBeenCalled();
    expect(services.setKeepScreenOn).toHaveBeenLastCalledWith(false);
  });

  it('runs without progress events when listening fails', async () => {
    const { services, analyzeVideo } = setup((options) => {
      options.onVideoUploaded('a-3');
      return Promise.resolve(result({ analysisId: 'a-3', status: 'completed', isSuccess: true }));
    });
    services.listenUploadProgress.mockImplementationOnce(() => Promise.reject(new Error('no bridge')));
    expect(await analyzeVideo('/videos/clip.mp4', horse)).toBe('a-3');
  });
});
