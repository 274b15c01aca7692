import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FAKE_BASE_DIRS, fakeDevice, type FakeDevice } from '$lib/native/testing';
import { installBlobReading } from '$lib/video-player/testing/fake-media';
import { fileTypeOf, isOwnProcessedClip, NewAnalysisWizard } from './wizard.svelte';

describe('the picked file and the prepared clip', () => {
  it.each([
    ['/home/ana/Videos/Trot.MOV', 'mov'],
    ['/home/ana/Videos/clip.final.mp4', 'mp4'],
    ['/home/ana/Videos/noextension', '/home/ana/videos/noextension'],
  ])('%s is of type %s', (path, type) => {
    expect(fileTypeOf(path)).toBe(type);
  });

  it.each([
    ['/data/app/temp_videos/processed_video_1734430000000.webm', true],
    ['/data/app/kept-videos/kv_1734430000000.mp4', false],
    ['/data/app/temp_videos/other.webm', false],
    ['/home/ana/Videos/processed_video_1.webm', false],
  ])("%s is the wizard's own clip: %s", (path, own) => {
    expect(isOwnProcessedClip(path)).toBe(own);
  });
});

describe('a clip delivered by the editor', () => {
  const store = vi.hoisted(() => ({
    analysisFailure: null,
    uploadQueued: false,
    clearAllStates: vi.fn(),
    clearFailure: vi.fn(),
    setAnalyzing: vi.fn(),
    setProgress: vi.fn(),
    handleAnalysisError: vi.fn(),
    shouldBlockNewAnalysis: vi.fn(() => Promise.resolve(false)),
  }));
  vi.mock('$app/navigation', () => ({ goto: vi.fn() }));
  vi.mock('$lib/services/analysis/telemetry', () => ({
    trackAnalysisFunnel: vi.fn(),
    startAnalysisFlow: vi.fn(),
    endAnalysisFlow: vi.fn(),
    setFunnelExternalUi: vi.fn(),
  }));
  vi.mock('$lib/services/analysis/store/analysis-store.svelte', () => ({ analysisStore: store }));

  const meta = { duration: 12, width: 1280, height: 720, fps: 30 };
  let device: FakeDevice;
  let restoreBlobs: () => void;
  // The clip's write under way, ended by the test.
  let writeDone: (() => void) | undefined;

  beforeEach(() => {
    vi.clearAllMocks();
    restoreBlobs = installBlobReading();
    writeDone = undefined;
    vi.stubGlobal(
      'URL',
      Object.assign(URL, { createObjectURL: () => 'blob:clip', revokeObjectURL: () => {} }),
    );
    device = fakeDevice();
    const write = device.commands['plugin:fs|write_file']!;
    device.commands['plugin:fs|write_file'] = (args) =>
      new Promise((resolve) => (writeDone = () => resolve(write(args))));
  });
  afterEach(() => {
    device.dispose();
    restoreBlobs();
    vi.unstubAllGlobals();
  });

  const settle = () => new Promise((resolve) => setTimeout(resolve, 0));
  const finishWrite = async () => {
    await vi.waitFor(() => expect(writeDone).toBeDefined());
    writeDone!();
  };
  const processedClips = () => [...device.files.files.keys()].filter((path) => isOwnProcessedClip(path));

  function wizardWithHorse() {
    const analyzeVideo = vi.fn(() => Promise.resolve<string | false>('analysis-1'));
    const wizard = new NewAnalysisWizard(analyzeVideo);
    wizard.selectHorse({ horseId: 'h1', name: 'Aurora' });
    return { wizard, analyzeVideo };
  }

  it('is written to temp_videos and analysed', async () => {
    const { wizard, analyzeVideo } = wizardWithHorse();
    const delivered = wizard.onVideoProcessed(new File(['mp4 bytes'], 'clip.mp4'), meta);
    await finishWrite();
    await delivered;
    const [clip] = processedClips();
    expect(clip).toMatch(new RegExp(`^${FAKE_BASE_DIRS.AppData}/temp_videos/processed_video_\\d+\\.webm$`));
    expect(analyzeVideo).toHaveBeenCalledWith(clip, { horseId: 'h1', name: 'Aurora' }, 30);
    expect(wizard.step).toBe(3);
  });

  it('starts nothing and is removed when the page was left while it was written', async () => {
    const { wizard, analyzeVideo } = wizardWithHorse();
    const delivered = wizard.onVideoProcessed(new File(['mp4 bytes'], 'clip.mp4'), meta);
    await vi.waitFor(() => expect(writeDone).toBeDefined());
    wizard.leave();
    writeDone!();
    await delivered;
    await settle();
    expect(analyzeVideo).not.toHaveBeenCalled();
    expect(store.setAnalyzing).not.toHaveBeenCalledWith(true);
    expect(processedClips()).toEqual([]);
  });

  it('starts nothing when the page was left while the busy check ran, and the clip goes', async () => {
    const { wizard, analyzeVideo } = wizardWithHorse();
    let answerBusy: (busy: boolean) => void = () => {};
    store.shouldBlockNewAnalysis.mockImplementationOnce(
      () => new Promise((resolve) => (answerBusy = resolve)),
    );
    const delivered = wizard.onVideoProcessed(new File(['mp4 bytes'], 'clip.mp4'), meta);
    await finishWrite();
    await vi.waitFor(() => expect(store.shouldBlockNewAnalysis).toHaveBeenCalled());
    wizard.leave();
    answerBusy(false);
    await delivered;
    await settle();
    expect(analyzeVideo).not.toHaveBeenCalled();
    expect(store.setAnalyzing).toHaveBeenLastCalledWith(false);
    expect(processedClips()).toEqual([]);
  });
});
