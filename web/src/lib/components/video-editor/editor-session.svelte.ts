// What one open video editor shows and how it answers the user: the video and its timeline, the
// automatic preparation's bar, manual trimming, the checked clip, and handing it over. The work
// behind it (opening, compatibility copies, the pre-check, trimming, the funnel) is the video-editor
// service's; every file made for this editor is removed again unless it is handed over.

import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { t } from '$lib/i18n';
import { clipQuality, type ClipMeta, type ClipQuality } from '$lib/precheck/clip-quality';
import { blockingIssues, coversWholeVideo, suggestSegment } from '$lib/precheck/segment';
import type { PrecheckWarning, Segment, ValidationReport } from '$lib/precheck/types';
import { adjustDisplayedWarnings } from '$lib/precheck/warnings';
import { notifyFailure } from '$lib/services/failure-report';
import {
  canMakeCompatibilityCopy,
  DEFAULT_FPS,
  joinedBarPercent,
  knownFrameRate,
  makeCompatibilityCopy,
  measureFrameRate,
  openVideo,
  removeEditorFiles,
  reportPreparationFailure,
  scanWholeVideo,
  stepBar,
  takeClipAsFile,
  trackBackToAutomatic,
  trackManualChecked,
  trackManualOpened,
  trackNoTwoPasses,
  trackPreparation,
  trackPreparationTrimFailed,
  trackPreparedClip,
  trackVideoUnsupported,
  trimAndCheckClip,
  type ManualOutcome,
  type ManualReason,
} from '$lib/services/video-editor';
import {
  keptSeconds,
  middleCut,
  moveHandle,
  rangeToSegment,
  segmentToRange,
  type Handle,
  type TrimRange,
} from './timeline-range';

const BAR_COMPLETE_WAIT_MS = 600;

export interface EditorCallbacks {
  onVideoProcessed: (file: File, meta: ClipMeta) => void | Promise<void>;
  onVideoProcessedPath?: (path: string, meta: ClipMeta) => void | Promise<void>;
  onCancel: () => void;
  onRecordAgain?: () => void;
  onChooseAnother?: () => void;
  onKeepForLater?: (path: string, meta: ClipMeta, warnings: PrecheckWarning[]) => Promise<void>;
  onKept?: () => void;
}

interface AutomaticState {
  trimPath: string | null;
  meta: ClipMeta | null;
  report: ValidationReport | null;
  error: string | null;
  quality: ClipQuality | null;
  range: TrimRange;
}

const text = (key: string, params?: Record<string, string>) => get(t)(key, params);

export class EditorSession {
  duration = $state(0);
  range = $state<TrimRange>({ start: 0, end: 0, cutEnabled: false, cutStart: 0, cutEnd: 0 });
  playhead = $state(0);
  fps = $state(DEFAULT_FPS);
  width = $state(0);
  height = $state(0);
  /** The address the video element plays. */
  source = $state<string | null>(null);
  loadedPath = $state('');
  unsupported = $state(false);
  reencoding = $state(false);
  /** The key of the text that says why the video could not be loaded. */
  loadError = $state<string | null>(null);

  clipPath = $state<string | null>(null);
  clipMeta = $state<ClipMeta | null>(null);
  report = $state.raw<ValidationReport | null>(null);
  checkError = $state<string | null>(null);
  quality = $state<ClipQuality | null>(null);
  autoSegment = $state.raw<Segment | null>(null);
  blocking = $state.raw<PrecheckWarning[]>([]);
  hasSavedAutomatic = $state(false);

  manualMode = $state(false);
  /** Manual trimming was opened because the automatic preparation could not run. */
  automaticUnavailable = $state(false);
  preparing = $state(false);
  prepared = $state(false);
  bar = $state(0);
  trimPercent = $state<number | null>(null);
  checkPercent = $state<number | null>(null);
  keeping = $state(false);
  handingOver = $state(false);

  readonly ready = $derived(this.manualMode || this.preparing || this.prepared || this.unsupported);
  readonly busy = $derived(this.trimPercent !== null || this.checkPercent !== null);
  readonly displayedWarnings = $derived(this.report ? adjustDisplayedWarnings(this.report) : []);
  readonly failed = $derived(
    (this.quality !== null && !this.quality.allPassed) ||
      this.displayedWarnings.some((w) => w.severity === 'error'),
  );
  readonly handlesLocked = $derived(
    this.clipPath !== null || this.report !== null || this.checkError !== null || this.busy,
  );

  #video: HTMLVideoElement | null = null;
  #callbacks: EditorCallbacks;
  #compatPath: string | null = null;
  #reencoded = false;
  #unsupportedSent = false;
  #knownFps: number | null = null;
  #prepStarted = false;
  /** The scan of the whole video, started as soon as its file opened, with the path it scans. */
  #scan: (ReturnType<typeof scanWholeVideo> & { path: string }) | null = null;
  /**
   * The frame rate's detection, which runs beside the preparation. It plays the video and puts the
   * playhead back, so the video goes to the user (a clip, manual trimming, the blocking issues) only
   * after it.
   */
  #frameRate: Promise<void> = Promise.resolve();
  #barTarget = 0;
  #barFrame = 0;
  #saved: AutomaticState | null = null;
  #fpsAbort = new AbortController();
  #closed = false;

  readonly canKeep: boolean;
  readonly canRecordAgain: boolean;

  constructor(callbacks: EditorCallbacks) {
    this.#callbacks = callbacks;
    this.canKeep = callbacks.onKeepForLater !== undefined;
    this.canRecordAgain = callbacks.onRecordAgain !== undefined;
  }

  attach(video: HTMLVideoElement | null): void {
    this.#video = video;
  }

  // ---- Loading ---------------------------------------------------------------------------------

  /** Loads the video at `path`; the compatibility copy comes through here again as a re-load. */
  async load(path: string): Promise<void> {
    this.loadedPath = path;
    this.#knownFps ??= await knownFrameRate(path);
    const opened = await openVideo(path);
    if ('source' in opened) {
      this.source = opened.source;
      this.#startScan(path);
    } else this.#failLoading(opened.failure);
  }

  #failLoading(key: string): void {
    this.loadError = key;
    notifyFailure(text(key));
  }

  async onMetadata(): Promise<void> {
    const video = this.#video;
    if (!video || this.#closed) return;
    let duration = video.duration;
    if (!Number.isFinite(duration)) duration = await this.#durationFromEnd(video);
    this.duration = duration;
    this.range = { start: 0, end: duration, cutEnabled: false, cutStart: 0, cutEnd: 0 };
    this.playhead = 0;
    this.width = video.videoWidth;
    this.height = video.videoHeight;
    if (video.videoWidth === 0 || video.videoHeight === 0) {
      await this.reencode();
      return;
    }
    video.currentTime = 0.001;
    // Measuring the rate plays a dozen frames, over a second for a slow video; only the clip's
    // description needs it, so the preparation does not wait for it.
    this.#frameRate = this.#detectFrameRate(video);
    void this.prepare();
  }

  async #detectFrameRate(video: HTMLVideoElement): Promise<void> {
    this.fps =
      this.#knownFps ??
      (this.unsupported ? DEFAULT_FPS : await measureFrameRate(video, this.#fpsAbort.signal));
  }

  // The element reports no duration for some files until it has seen their end.
  #durationFromEnd(video: HTMLVideoElement): Promise<number> {
    return new Promise((resolve) => {
      video.addEventListener(
        'timeupdate',
        () => {
          const found = Number.isFinite(video.duration) ? video.duration : 0;
          video.currentTime = 0;
          resolve(found);
        },
        { once: true },
      );
      video.currentTime = 2 ** 53 - 1;
    });
  }

  onDecodeError(): void {
    if (!this.reencoding) void this.reencode();
  }

  async reencode(): Promise<void> {
    const possible = await canMakeCompatibilityCopy();
    if (this.#reencoded || !this.loadedPath || !possible) {
      this.#markUnsupported();
      return;
    }
    this.#reencoded = true;
    this.#dropScan();
    this.reencoding = true;
    let output: string;
    try {
      output = await makeCompatibilityCopy(this.loadedPath);
    } catch (error) {
      console.error('[Pelmora validation] Re-encoding failed:', error);
      this.reencoding = false;
      this.#markUnsupported();
      return;
    }
    this.reencoding = false;
    // An editor closed while the copy was made has cleaned up already: the copy is nobody's.
    if (this.#closed) {
      await removeEditorFiles([output]);
      return;
    }
    const previous = this.#compatPath;
    this.#compatPath = output;
    await removeEditorFiles([previous]);
    if (this.#closed) return;
    await this.load(output);
  }

  #markUnsupported(): void {
    this.#dropScan();
    this.unsupported = true;
    if (this.#unsupportedSent) return;
    this.#unsupportedSent = true;
    trackVideoUnsupported(this.loadedPath);
  }

  // ---- The automatic preparation ---------------------------------------------------------------

  #animateBar(): void {
    cancelAnimationFrame(this.#barFrame);
    const step = () => {
      this.bar = stepBar(this.bar, this.#barTarget);
      if (this.preparing && !this.#closed) this.#barFrame = requestAnimationFrame(step);
    };
    this.#barFrame = requestAnimationFrame(step);
  }

  async #barReaches100(): Promise<void> {
    const until = Date.now() + BAR_COMPLETE_WAIT_MS;
    while (this.bar < 100 && Date.now() < until) await new Promise((resolve) => setTimeout(resolve, 16));
  }

  /**
   * Starts (or joins) the scan of the whole video at `path` and shows the preparation's bar. The
   * scan needs only the file, while the web view may take a second or more to read the video's
   * header: the two run side by side, and the preparation takes the scan up once the video turns
   * out playable and has a duration. A video that turns out unplayable drops its scan.
   */
  #startScan(path: string): void {
    if (this.#prepStarted || this.#closed || this.#scan?.path === path) return;
    this.#dropScan();
    let joinedAt = 0;
    const scan = scanWholeVideo(
      path,
      (percent) => (this.#barTarget = Math.max(this.#barTarget, joinedBarPercent(percent, joinedAt))),
    );
    joinedAt = scan.joinedAt;
    // A scan dropped before the preparation took it up has nobody to tell of its failure.
    scan.promise.catch(() => {});
    this.#scan = { ...scan, path };
    this.preparing = true;
    this.bar = 0;
    this.#barTarget = 0;
    this.#animateBar();
  }

  /** Lets go of a scan that no preparation took up; its bar goes with it. */
  #dropScan(): void {
    if (!this.#scan || this.#prepStarted) return;
    this.#scan.leave();
    this.#scan = null;
    this.preparing = false;
    cancelAnimationFrame(this.#barFrame);
  }

  /** The automatic preparation: once, when the video is loaded, playable and has a duration. */
  async prepare(): Promise<void> {
    if (this.#prepStarted || this.#closed) return;
    if (this.unsupported || this.reencoding || !this.duration) {
      this.#dropScan();
      return;
    }
    const path = this.loadedPath;
    if (!path) {
      this.#prepStarted = true;
      trackPreparation('no_video_path', null);
      this.openManual('no_video_path');
      return;
    }
    this.#startScan(path);
    this.#prepStarted = true;
    const scan = this.#scan!;
    let report: ValidationReport;
    try {
      report = await scan.promise;
    } catch (error) {
      reportPreparationFailure(error);
      await this.#frameRate;
      this.preparing = false;
      this.openManual('model_unavailable');
      return;
    } finally {
      scan.leave();
      this.#scan = null;
    }
    if (this.#closed) return;

    const segment = suggestSegment(report);
    if (!segment) {
      await this.#frameRate;
      this.blocking = blockingIssues(report);
      trackNoTwoPasses(report);
      this.preparing = false;
      this.prepared = true;
      return;
    }

    this.autoSegment = segment;
    this.range = segmentToRange(segment, this.duration);
    this.#barTarget = 60;
    const whole = coversWholeVideo(segment, report.durationMs) ? report : undefined;
    const result = await this.#trimAndCheck(whole, true);
    if (result.ok) {
      this.#barTarget = 100;
      await this.#barReaches100();
      trackPreparedClip(report, this.report, keptSeconds(this.range), result.recutFromPasses);
    } else {
      trackPreparationTrimFailed(report);
    }
    this.preparing = false;
    this.prepared = true;
    if (!result.ok) this.openManual('auto_trim_failed');
    else this.#playPreview();
  }

  #playPreview(): void {
    const video = this.#video;
    if (!video || this.manualMode || this.#closed) return;
    video.currentTime = this.range.start;
    video.muted = true;
    video.play().catch(() => {});
  }

  // ---- Trim and check --------------------------------------------------------------------------

  async #trimAndCheck(given: ValidationReport | undefined, automatic: boolean) {
    if (!automatic) this.#video?.pause();
    if (!automatic) this.trimPercent = 15;
    const result = await trimAndCheckClip(this.loadedPath, rangeToSegment(this.range), given, {
      onCheckStart: () => {
        this.trimPercent = null;
        if (!automatic) this.checkPercent = 0;
      },
      onCheckPercent: (percent) => {
        if (automatic) this.#barTarget = Math.max(this.#barTarget, 60 + 0.4 * percent);
        else this.checkPercent = Math.round(percent);
      },
      onRecut: (segment: Segment) => {
        this.range = segmentToRange(segment, this.duration);
        if (automatic) this.autoSegment = segment;
      },
    });
    await this.#frameRate;
    this.trimPercent = null;
    this.checkPercent = null;
    if (!result.ok) {
      notifyFailure(text('videoEditor.processFailed'));
      return result;
    }
    if (this.#closed) {
      await removeEditorFiles([result.clipPath]);
      return result;
    }
    const meta: ClipMeta = {
      width: this.width,
      height: this.height,
      duration: keptSeconds(this.range),
      fps: this.fps,
    };
    this.clipPath = result.clipPath;
    this.clipMeta = meta;
    this.quality = clipQuality(meta);
    this.report = result.report;
    this.checkError = result.checkError;
    return result;
  }

  // ---- Manual trimming -------------------------------------------------------------------------

  openManual(reason: ManualReason): void {
    trackManualOpened(reason);
    this.automaticUnavailable = reason === 'no_video_path' || reason === 'model_unavailable';
    if (reason === 'user' && this.clipPath) {
      this.#saved = {
        trimPath: this.clipPath,
        meta: this.clipMeta,
        report: this.report,
        error: this.checkError,
        quality: this.quality,
        range: { ...this.range },
      };
      this.hasSavedAutomatic = true;
    } else {
      void removeEditorFiles([this.clipPath]);
    }
    this.#clearClip();
    this.blocking = [];
    this.manualMode = true;
    this.#video?.pause();
  }

  backToAutomatic(): void {
    const saved = this.#saved;
    if (!saved) return;
    if (this.clipPath !== saved.trimPath) void removeEditorFiles([this.clipPath]);
    this.clipPath = saved.trimPath;
    this.clipMeta = saved.meta;
    this.report = saved.report;
    this.checkError = saved.error;
    this.quality = saved.quality;
    this.range = saved.range;
    this.#saved = null;
    this.hasSavedAutomatic = false;
    this.manualMode = false;
    trackBackToAutomatic();
    this.#playPreview();
  }

  moveHandle(handle: Handle, value: number): void {
    if (this.handlesLocked) return;
    this.range = moveHandle(this.range, handle, value, this.duration);
  }

  setCut(enabled: boolean): void {
    if (this.handlesLocked) return;
    this.range = enabled ? middleCut(this.range) : { ...this.range, cutEnabled: false };
  }

  async confirmManual(): Promise<void> {
    if (!this.source || !this.duration) {
      notifyFailure(text('videoEditor.noVideo'));
      return;
    }
    if (keptSeconds(this.range) < 2) {
      toast.error(text('videoEditor.tooShort'));
      return;
    }
    if (!this.loadedPath) {
      notifyFailure(text('videoEditor.processFailed'));
      return;
    }
    const result = await this.#trimAndCheck(undefined, false);
    let outcome: ManualOutcome = 'ok';
    if (!result.ok) outcome = 'trim_failed';
    else if (this.checkError) outcome = 'check_failed';
    else if (this.failed) outcome = 'errors';
    else if (this.displayedWarnings.some((w) => w.severity === 'warning')) outcome = 'warnings';
    trackManualChecked(outcome, {
      seconds: keptSeconds(this.range),
      report: this.report,
      checkError: this.checkError,
      recutFromPasses: result.ok ? result.recutFromPasses : undefined,
    });
  }

  editAgain(): void {
    void removeEditorFiles([this.clipPath]);
    this.#clearClip();
  }

  #clearClip(): void {
    this.clipPath = null;
    this.clipMeta = null;
    this.report = null;
    this.checkError = null;
    this.quality = null;
  }

  // ---- Handing over, keeping and leaving -------------------------------------------------------

  async handOver(): Promise<void> {
    const path = this.clipPath;
    const meta = this.clipMeta;
    if (!path || !meta || this.handingOver) return;
    this.handingOver = true;
    try {
      if (this.#saved && this.#saved.trimPath !== path) await removeEditorFiles([this.#saved.trimPath]);
      this.#saved = null;
      this.hasSavedAutomatic = false;
      this.#clearClip();
      this.#stopPlayback();
      const byPath = this.#callbacks.onVideoProcessedPath;
      if (byPath) {
        await byPath(path, meta);
        return;
      }
      await this.#callbacks.onVideoProcessed(await takeClipAsFile(path), meta);
    } catch (error) {
      notifyFailure(text('videoEditor.processFailed'), {
        log: '[Pelmora validation] Handing the clip over failed:',
        cause: error,
      });
    } finally {
      this.handingOver = false;
    }
  }

  async keepForLater(): Promise<void> {
    const keep = this.#callbacks.onKeepForLater;
    const path = this.clipPath;
    const meta = this.clipMeta;
    if (!keep || !path || !meta || this.keeping) return;
    this.keeping = true;
    try {
      await keep(path, meta, this.displayedWarnings);
    } catch (error) {
      notifyFailure(text('videoEditor.keepFailed'), {
        log: '[kept] Could not keep the video:',
        cause: error,
      });
      this.keeping = false;
      return;
    }
    // The kept videos hold their own copy now, so the trimmed clip goes with the other files.
    await this.#removeAll();
    this.keeping = false;
    (this.#callbacks.onKept ?? this.#callbacks.onCancel)();
  }

  async leave(through: 'delete' | 'recordAgain' | 'chooseAnother'): Promise<void> {
    await this.#removeAll();
    const { onCancel, onRecordAgain, onChooseAnother } = this.#callbacks;
    if (through === 'recordAgain' && onRecordAgain) onRecordAgain();
    else if (through === 'chooseAnother' && onChooseAnother) onChooseAnother();
    else onCancel();
  }

  async #removeAll(): Promise<void> {
    this.#stopPlayback();
    const paths = [this.#saved?.trimPath, this.clipPath, this.#compatPath];
    this.#saved = null;
    this.hasSavedAutomatic = false;
    this.#compatPath = null;
    this.#clearClip();
    await removeEditorFiles(paths);
  }

  #stopPlayback(): void {
    this.#fpsAbort.abort();
    this.#fpsAbort = new AbortController();
    this.#video?.pause();
  }

  /** The component closes: nothing it made and did not hand over stays behind. */
  close(): void {
    this.#dropScan();
    this.#closed = true;
    this.preparing = false;
    cancelAnimationFrame(this.#barFrame);
    void this.#removeAll();
  }
}
