// The new-analysis wizard's state: from a horse to a running analysis in four steps (choose the
// horse, add a video, prepare it, follow the analysis), with the failed, queued and kept cases. The
// page shows it; the analysis itself runs in the shared analysis store.

import { goto } from '$app/navigation';
import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { isApiClientError } from '$lib/api/errors';
import type { ClipMeta, ClipQuality } from '$lib/precheck/clip-quality';
import { clipQuality } from '$lib/precheck/clip-quality';
import { t } from '$lib/i18n';
import { open } from '$lib/native/dialog';
import { BaseDirectory, exists, mkdir, remove, writeFile } from '$lib/native/fs';
import { appDataDir, join } from '$lib/native/path';
import type { PrecheckWarning } from '$lib/precheck/types';
import { routes } from '$lib/routes';
import { retryAnalysis } from '$lib/services/analysis';
import { showAnalysisBusyDialog } from '$lib/services/analysis/submit/analysis-activity';
import {
  endAnalysisFlow,
  setFunnelExternalUi,
  startAnalysisFlow,
  trackAnalysisFunnel,
} from '$lib/services/analysis/telemetry';
import { analysisStore } from '$lib/services/analysis/store/analysis-store.svelte';
import { pollAnalysisUntilDone } from '$lib/services/analysis/workflow/analysis-workflow';
import type { AnalyzeVideo } from '$lib/services/analysis/submit/analyze-video';
import { notifyFailure } from '$lib/services/failure-report';
import { getHorse, type Horse } from '$lib/services/horses';
import { keptVideos, type KeptVideo } from '$lib/services/kept-videos';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';

export type WizardStep = 0 | 1 | 2 | 3;
export type WizardHorse = Pick<Horse, 'horseId' | 'name'> & Partial<Horse>;

export const PROCESSED_DIR = 'temp_videos';
export const PROCESSED_PREFIX = 'processed_video_';
export const VIDEO_FILTER = { name: 'Videos', extensions: ['mp4', 'mov', 'avi', 'webm'] };

const text = (key: string, params?: Record<string, string>) => get(t)(key, params);
const errorText = (error: unknown) => (error instanceof Error ? error.message : String(error));
const oneDecimal = (value: number) => Math.round(value * 10) / 10;

/** The text after the last dot, or the whole path when it has none, in lower case. */
export function fileTypeOf(path: string): string {
  const dot = path.lastIndexOf('.');
  return (dot >= 0 ? path.slice(dot + 1) : path).toLowerCase();
}

/** Whether `path` is a clip this wizard wrote, and so its own to remove. */
export function isOwnProcessedClip(path: string): boolean {
  const name = path.split(/[/\\]/).pop() ?? '';
  const folder = path.split(/[/\\]/).slice(-2, -1)[0];
  return folder === PROCESSED_DIR && name.startsWith(PROCESSED_PREFIX);
}

async function removeQuietly(path: string): Promise<void> {
  try {
    if (await exists(path)) await remove(path);
  } catch (error) {
    console.warn('Could not remove the prepared clip:', error);
  }
}

export class NewAnalysisWizard {
  #step = $state<WizardStep>(0);
  #horses = $state.raw<Horse[]>([]);
  #selectedHorse = $state.raw<WizardHorse | null>(null);
  #pickedPath = $state('');
  #editorPath = $state('');
  #preparedPath = $state('');
  #previewUrl = $state('');
  #frameRate = $state(30);
  #editorOpen = $state(false);
  #picking = $state(false);
  #quality = $state.raw<ClipQuality | null>(null);
  #loadingEditor = $state(false);
  #manualMode = $state(false);
  #editorReady = $state(false);
  #retrying = $state(false);
  #keptId = $state<string | null>(null);

  #analyzeVideo: AnalyzeVideo;
  #left = false;
  /** The call of `AnalyzeVideo` under way: the prepared clip is in use until it settles. */
  #running: Promise<unknown> | null = null;

  constructor(analyzeVideo: AnalyzeVideo) {
    this.#analyzeVideo = analyzeVideo;
  }

  /** The step shown: 0 the horse, 1 the video, 2 the editor, 3 the analysis. */
  get step(): WizardStep {
    return this.#step;
  }
  /** The horses offered in step 0. */
  get horses(): Horse[] {
    return this.#horses;
  }
  get selectedHorse(): WizardHorse | null {
    return this.#selectedHorse;
  }
  get pickedPath(): string {
    return this.#pickedPath;
  }
  get editorPath(): string {
    return this.#editorPath;
  }
  get preparedPath(): string {
    return this.#preparedPath;
  }
  /** The local address of the prepared clip, for the preview. */
  get previewUrl(): string {
    return this.#previewUrl;
  }
  get frameRate(): number {
    return this.#frameRate;
  }
  get editorOpen(): boolean {
    return this.#editorOpen;
  }
  get picking(): boolean {
    return this.#picking;
  }
  get quality(): ClipQuality | null {
    return this.#quality;
  }
  get loadingEditor(): boolean {
    return this.#loadingEditor;
  }
  get manualMode(): boolean {
    return this.#manualMode;
  }
  get editorReady(): boolean {
    return this.#editorReady;
  }
  get retrying(): boolean {
    return this.#retrying;
  }
  /** The kept video taken up, until it was sent or queued. */
  get keptId(): string | null {
    return this.#keptId;
  }

  // ---- What the page tells the wizard ----------------------------------------------------------

  /** The list of step 0 follows the stored horses. */
  showHorses(horses: Horse[]): void {
    this.#horses = horses;
  }

  /** The editor's code is being loaded (it loads the first time a video is picked). */
  setLoadingEditor(loading: boolean): void {
    this.#loadingEditor = loading;
  }

  /** The editor's code could not be loaded: back to the video step, the picked video kept. */
  editorUnavailable(): void {
    this.#editorOpen = false;
    this.#step = 1;
  }

  /** The editor reports whether it trims by hand. */
  setManualMode(manual: boolean): void {
    this.#manualMode = manual;
  }

  /** The editor reports whether it shows its own header and content yet. */
  setEditorReady(ready: boolean): void {
    this.#editorReady = ready;
  }

  // ---- Opening and leaving ---------------------------------------------------------------------

  async open(query: URLSearchParams): Promise<void> {
    void this.loadHorses(true);
    if (analysisStore.analysisFailure) {
      this.#step = 3;
      return;
    }
    const kept = query.get('kept');
    if (kept) {
      await this.takeUpKept(kept);
      return;
    }
    const horseId = query.get('horse');
    if (horseId) {
      try {
        const horse = await getHorse(horseId);
        if (horse) this.selectHorse(horse);
      } catch (error) {
        console.error('Failed to load horse from URL:', error);
      }
    }
    if (await analysisStore.shouldBlockNewAnalysis()) {
      analysisStore.setAnalysisInProgress(true);
      if (!analysisStore.isPolling) void analysisStore.startPolling();
      // The analysis under way wins over a horse chosen meanwhile.
      this.#step = 3;
    }
  }

  async loadHorses(showFailure: boolean): Promise<void> {
    try {
      await coreDataStore.ensure(['horses']);
      this.#horses = coreDataStore.horses;
    } catch (error) {
      this.#horses = [];
      if (!showFailure) return;
      notifyFailure(text('horseToAnalyze.loadFailed'), { log: 'Error loading horses:', cause: error });
    }
  }

  leave(): void {
    this.#left = true;
    endAnalysisFlow('left');
    this.#setPreview('');
    // The upload takes its own copy of the clip; until then the clip stays.
    void (this.#running ?? Promise.resolve()).finally(() => this.#setPrepared(''));
    analysisStore.clearFailure();
  }

  // ---- Steps 0 and 1 ---------------------------------------------------------------------------

  selectHorse(horse: WizardHorse): void {
    this.#selectedHorse = horse;
    // A step-1 selection that lands after the analysis took the page over stays in the background.
    if (this.#step !== 3) this.#step = 1;
  }

  backToHorses(): void {
    this.#clearVideo();
    this.#step = 0;
  }

  #clearVideo(): void {
    this.#pickedPath = '';
    this.#editorPath = '';
    void this.#setPrepared('');
    this.#quality = null;
    this.#setPreview('');
    this.#editorOpen = false;
  }

  #setPreview(url: string): void {
    if (this.#previewUrl) URL.revokeObjectURL(this.#previewUrl);
    this.#previewUrl = url;
  }

  /** Sets the prepared path; a clip this wizard wrote and no longer uses is removed. */
  async #setPrepared(path: string): Promise<void> {
    const previous = this.#preparedPath;
    this.#preparedPath = path;
    if (!previous || previous === path || !isOwnProcessedClip(previous)) return;
    await removeQuietly(previous);
  }

  removePrepared(): void {
    void this.#setPrepared('');
    this.#pickedPath = '';
    this.#quality = null;
    this.#setPreview('');
  }

  async pickFile(): Promise<void> {
    if (this.#picking) return;
    this.#picking = true;
    try {
      setFunnelExternalUi(true);
      let answer: string | string[] | null;
      try {
        answer = await open({ multiple: false, directory: false, filters: [VIDEO_FILTER] });
      } finally {
        setFunnelExternalUi(false);
      }
      const path = typeof answer === 'string' ? answer : (answer?.[0] ?? null);
      startAnalysisFlow('upload', this.#selectedHorse?.horseId ?? null);
      if (!path) {
        trackAnalysisFunnel('upload_cancelled');
        return;
      }
      trackAnalysisFunnel('upload_selected', { fileType: fileTypeOf(path) });
      this.#pickedPath = path;
      this.#editorPath = path;
      this.#editorOpen = true;
      this.#step = 2;
    } catch (error) {
      notifyFailure(text('common.error'), { log: 'Failed to load selected video:', cause: error });
    } finally {
      this.#picking = false;
    }
  }

  // ---- Step 2: the editor's callbacks ----------------------------------------------------------

  async onVideoProcessed(file: File, meta: ClipMeta): Promise<void> {
    trackAnalysisFunnel('confirmed', {
      clipS: oneDecimal(meta.duration),
      sizeMB: oneDecimal(file.size / 1048576),
    });
    this.#frameRate = meta.fps;
    try {
      await mkdir(PROCESSED_DIR, { baseDir: BaseDirectory.AppData, recursive: true });
      const path = await join(await appDataDir(), PROCESSED_DIR, `${PROCESSED_PREFIX}${Date.now()}.webm`);
      await writeFile(path, new Uint8Array(await file.arrayBuffer()));
      // Leaving wins over a write that finished after it: nothing starts, and the clip goes.
      if (this.#left) {
        await removeQuietly(path);
        return;
      }
      await this.#setPrepared(path);
    } catch (error) {
      trackAnalysisFunnel('upload_failed', { reason: 'save_failed', error: errorText(error) });
      notifyFailure(text('errors.videoSaveFailed'), { log: 'Failed to save processed video:', cause: error });
      return;
    }
    this.#setPreview(URL.createObjectURL(file));
    this.#editorOpen = false;
    this.#quality = clipQuality(meta);
    await this.startAnalysis();
  }

  onEditorCancel(): void {
    this.#editorOpen = false;
    this.#step = 1;
    void this.#setPrepared('');
    this.#pickedPath = '';
    this.#editorPath = '';
    this.#quality = null;
    this.#setPreview('');
  }

  onChooseAnother(): void {
    this.onEditorCancel();
    void this.pickFile();
  }

  async onKeepForLater(path: string, meta: ClipMeta, warnings: PrecheckWarning[]): Promise<void> {
    const horse = this.#selectedHorse;
    if (!horse) throw new Error('No horse selected');
    await keptVideos.keep(path, {
      horseId: horse.horseId,
      horseName: horse.name,
      fps: meta.fps,
      width: meta.width,
      height: meta.height,
      duration: meta.duration,
      warnings: warnings.map(({ code, severity, params }) => ({ code, severity, params })),
    });
    trackAnalysisFunnel('kept_for_later', { clipS: oneDecimal(meta.duration) });
    endAnalysisFlow('kept');
    toast.success(text('keptVideos.keptToast'));
  }

  onKept(): void {
    this.#editorOpen = false;
    void goto(routes.analyses());
  }

  // ---- Starting and following the analysis -----------------------------------------------------

  async startAnalysis(): Promise<void> {
    const store = analysisStore;
    try {
      store.clearAllStates();
      this.#step = 3;
      store.setAnalyzing(true);
      store.setProgress(0, text('analysis.initializing'));
      if (await store.shouldBlockNewAnalysis()) {
        store.setAnalyzing(false);
        this.#step = 1;
        await showAnalysisBusyDialog();
        return;
      }
      // The page was left while the busy check ran: the analysis is not started behind it.
      if (this.#left) {
        store.setAnalyzing(false);
        return;
      }
      const horse = this.#selectedHorse;
      if (!horse) {
        store.setAnalyzing(false);
        notifyFailure(text('errors.horseDataNotLoaded'));
        this.#step = 0;
        return;
      }
      const running = this.#analyzeVideo(this.#preparedPath, horse, this.#frameRate);
      this.#running = running;
      const answer = await running.finally(() => {
        if (this.#running === running) this.#running = null;
      });
      if (answer === false && !store.analysisFailure && !store.uploadQueued && !this.#left) this.#step = 1;
    } catch (error) {
      console.error('Error during video analysis:', error);
      const message =
        error instanceof Error && error.message ? error.message : text('analysis.unexpectedError');
      store.handleAnalysisError(message);
      this.#step = store.analysisFailure ? 3 : 1;
    }
  }

  async retry(): Promise<void> {
    const id = analysisStore.analysisFailure?.analysisId;
    if (!id || this.#retrying) return;
    this.#retrying = true;
    try {
      try {
        await retryAnalysis(id);
      } catch (error) {
        notifyFailure(isApiClientError(error) ? error.message : text('notices.retryFailed'));
        return;
      }
      const store = analysisStore;
      store.clearAllStates();
      store.setSubmittedAnalysisId(id);
      store.setAnalyzing(true);
      store.setAnalysisInProgress(true);
      store.setProgress(25, text('workflow.queued'));
      const result = await pollAnalysisUntilDone(
        id,
        (percent, message) => store.setProgress(percent, message),
        (seconds) => store.setEstimatedSecondsRemaining(seconds),
      );
      if (result.status === 'completed') {
        store.setCurrentAnalysisId(id);
        await store.handleAnalysisCompletionOrFailure(id);
      } else {
        store.handleAnalysisError(result.errorMessage ?? '', id);
      }
    } finally {
      this.#retrying = false;
    }
  }

  startOver(): void {
    analysisStore.clearAllStates();
    this.#selectedHorse = null;
    this.#frameRate = 30;
    this.#clearVideo();
    this.#step = 0;
  }

  // ---- Kept videos -----------------------------------------------------------------------------

  async takeUpKept(id: string): Promise<void> {
    const kept = await keptVideos.get(id).catch(() => null);
    if (!kept) {
      notifyFailure(text('keptVideos.notFound'));
      return;
    }
    await this.loadHorses(false);
    this.#selectedHorse = await this.#keptHorse(kept);
    this.#preparedPath = kept.localVideoPath;
    const fps = Number(kept.fps);
    this.#frameRate = Number.isFinite(fps) && fps > 0 ? fps : 30;
    this.#quality = clipQuality({
      duration: Number(kept.duration) || 0,
      width: Number(kept.width) || 0,
      height: Number(kept.height) || 0,
    });
    startAnalysisFlow('upload', this.#selectedHorse.horseId);
    trackAnalysisFunnel('confirmed', { kept: true, clipS: oneDecimal(Number(kept.duration) || 0) });
    this.#keptId = id;
    await this.startAnalysis();
    const store = analysisStore;
    if (this.#keptId === id && !store.analysisFailure && !store.uploadQueued && !store.videoUploaded) {
      this.#keptId = null;
      if (!this.#left) await goto(routes.keptVideo(id));
    }
  }

  async #keptHorse(kept: KeptVideo): Promise<WizardHorse> {
    const horseId = kept.horseId ?? '';
    const listed = this.#horses.find((horse) => horse.horseId === horseId);
    if (listed) return listed;
    const fetched = horseId ? await getHorse(horseId).catch(() => null) : null;
    return fetched ?? { horseId, name: kept.horseName ?? '' };
  }

  /** Called whenever the store's upload state changes: a sent or queued kept video is let go. */
  noteUploadState(uploaded: boolean, queued: boolean): void {
    const id = this.#keptId;
    if (!id || (!uploaded && !queued)) return;
    this.#keptId = null;
    keptVideos
      .remove(id)
      .catch((error: unknown) => console.warn('[kept] Could not remove the sent video:', error));
  }
}
