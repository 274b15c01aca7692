// `analysisStore`: what the screens show about the analysis under way in this window (the progress
// and its text, the upload's speed and time left, whether it runs, failed or was only queued), and
// the announcement of a finished analysis. One analysis is followed at a time; answers about any
// other analysis, or that arrive after the account changed, are dropped.

import { goto } from '$app/navigation';
import { get } from 'svelte/store';
import { toast } from 'svelte-sonner';
import { getAccountGeneration, isAccountGenerationCurrent } from '$lib/api/account-generation';
import { t } from '$lib/i18n';
import { routes } from '$lib/routes';
import {
  analysisStatusPoller,
  checkActiveAnalyses,
  getAnalysis,
  pollAnalysisProgress,
  type Analysis,
  type AnalysisProgress,
  type AnalysisStatusEvent,
} from '$lib/services/analysis';
import { registerAccountReset } from '$lib/services/auth/account-reset';
import { coreDataStore } from '$lib/services/core-data/core-data.svelte';
import { notifyFailure } from '$lib/services/failure-report';
import { shouldNotifyOnce } from '$lib/utils/notify-once';
import { describeAnalysisError } from '../listing/errors';

export type ConnectionQuality = 'good' | 'slow' | 'retrying';

export interface UploadState {
  fraction: number;
  bytesPerSecond: number | null;
  secondsLeft: number | null;
  retrying: boolean;
}

export interface AnalysisFailure {
  rawMessage: string;
  errorCode: string;
  analysisId?: string;
}

export const StoreTexts = {
  failedOnServer: 'Analysis failed on server',
  checkFailed: 'Failed to check analysis status',
} as const;

export const TOAST_DURATION_MS = 5000;
export const COMPLETION_DELAY_MS = 500;
export const COMPLETION_CHECKS = 3;
export const COMPLETION_CHECK_TIMEOUT_MS = 15_000;
/** The waits before the second and the third completion check. */
export const COMPLETION_RETRY_DELAYS_MS = [2000, 4000] as const;
/** A time left above this counts as a slow connection. */
export const SLOW_SECONDS_LEFT = 60;
const SPEED_KEEP = 0.6;
const SPEED_TAKE = 0.4;

const WIZARD_PATH = '/app/analyses/new';

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));
const onWizardPage = (): boolean =>
  typeof window !== 'undefined' && window.location.pathname.startsWith(WIZARD_PATH);

// The store's own lookup: the current dictionary only, so a missing text shows as its key.
const text = (key: string, params?: Record<string, string>) => get(t)(key, params);

function timeout<T>(promise: Promise<T>, ms: number): Promise<T> {
  let timer: ReturnType<typeof setTimeout> | undefined;
  const expiry = new Promise<never>((_, reject) => {
    timer = setTimeout(() => reject(new Error('timeout')), ms);
  });
  return Promise.race([promise, expiry]).finally(() => clearTimeout(timer));
}

/** A final status the backend already reported for the followed analysis. */
interface ReportedEnd {
  analysisId: string;
  status: string;
  errorMessage?: string;
}

export class AnalysisStore {
  #analyzing = $state(false);
  #videoUploaded = $state(false);
  #progress = $state(0);
  #progressMessage = $state('');
  #estimatedSecondsRemaining = $state<number | null>(null);
  #analysisInProgress = $state(false);
  #currentAnalysisId = $state<string | null>(null);
  #submittedAnalysisId = $state<string | null>(null);
  #isPolling = $state(false);
  #analysisFailure = $state<AnalysisFailure | null>(null);
  #uploadQueued = $state(false);
  #uploadState = $state<UploadState | null>(null);

  #connectionQuality: ConnectionQuality = $derived.by(() => {
    const upload = this.#uploadState;
    if (!upload) return 'good';
    if (upload.retrying) return 'retrying';
    return upload.secondsLeft !== null && upload.secondsLeft > SLOW_SECONDS_LEFT ? 'slow' : 'good';
  });

  #lastSample: { time: number; bytes: number } | null = null;
  #unsubscribePoller: (() => void) | null = null;
  #stopProgress: (() => void) | null = null;
  #completionTimer: ReturnType<typeof setTimeout> | undefined;
  #reportedEnd: ReportedEnd | null = null;

  /** An analysis is being prepared or sent from this window. */
  get analyzing(): boolean {
    return this.#analyzing;
  }
  get videoUploaded(): boolean {
    return this.#videoUploaded;
  }
  /** 0 to 100. */
  get progress(): number {
    return this.#progress;
  }
  get progressMessage(): string {
    return this.#progressMessage;
  }
  get estimatedSecondsRemaining(): number | null {
    return this.#estimatedSecondsRemaining;
  }
  get analysisInProgress(): boolean {
    return this.#analysisInProgress;
  }
  /** The analysis followed; null when none is. */
  get currentAnalysisId(): string | null {
    return this.#currentAnalysisId;
  }
  get submittedAnalysisId(): string | null {
    return this.#submittedAnalysisId;
  }
  get isPolling(): boolean {
    return this.#isPolling;
  }
  get analysisFailure(): AnalysisFailure | null {
    return this.#analysisFailure;
  }
  get uploadQueued(): boolean {
    return this.#uploadQueued;
  }
  get uploadState(): UploadState | null {
    return this.#uploadState;
  }
  get connectionQuality(): ConnectionQuality {
    return this.#connectionQuality;
  }

  setSubmittedAnalysisId(id: string | null): void {
    this.#submittedAnalysisId = id;
  }

  setUploadProgress(uploadedBytes: number, totalBytes: number, retrying: boolean): void {
    const now = Date.now();
    let speed = this.#uploadState?.bytesPerSecond ?? null;
    const sample = this.#lastSample;
    if (sample && uploadedBytes > sample.bytes && now > sample.time) {
      const rate = (uploadedBytes - sample.bytes) / ((now - sample.time) / 1000);
      speed = speed === null ? rate : SPEED_KEEP * speed + SPEED_TAKE * rate;
    }
    // A notice without new bytes (a retry announcement) keeps the older sample.
    if (!sample || uploadedBytes !== sample.bytes) this.#lastSample = { time: now, bytes: uploadedBytes };
    this.#uploadState = {
      fraction: totalBytes > 0 ? uploadedBytes / totalBytes : 0,
      bytesPerSecond: speed,
      secondsLeft: speed !== null && speed > 0 ? Math.max(0, totalBytes - uploadedBytes) / speed : null,
      retrying,
    };
  }

  clearUploadProgress(): void {
    this.#uploadState = null;
    this.#lastSample = null;
  }

  setUploadQueued(): void {
    this.#analyzing = false;
    this.resetProgress();
    this.#analysisInProgress = false;
    this.#currentAnalysisId = null;
    this.#analysisFailure = null;
    this.#uploadQueued = true;
    this.clearUploadProgress();
    this.stopPolling();
    this.stopProgressPolling();
  }

  setAnalyzing(flag: boolean): void {
    this.#analyzing = flag;
    if (flag) {
      this.#analysisFailure = null;
      this.#uploadQueued = false;
      this.#videoUploaded = false;
    } else {
      this.resetProgress();
    }
  }

  setProgress(value: number, message = ''): void {
    this.#progress = Math.round(Math.min(100, Math.max(0, value)));
    this.#progressMessage = message;
  }

  setEstimatedSecondsRemaining(seconds: number | null): void {
    this.#estimatedSecondsRemaining = seconds;
  }

  resetProgress(): void {
    this.#progress = 0;
    this.#progressMessage = '';
    this.#estimatedSecondsRemaining = null;
  }

  setAnalysisInProgress(flag: boolean): void {
    this.#analysisInProgress = flag;
  }

  clearFailure(): void {
    this.#analysisFailure = null;
    this.#uploadQueued = false;
  }

  setVideoUploaded(flag: boolean): void {
    this.#videoUploaded = flag;
  }

  setCurrentAnalysisId(id: string | null): void {
    this.#follow(id);
    if (id) this.startProgressPolling(id);
  }

  // Following another analysis forgets what was reported about the previous one.
  #follow(id: string | null): void {
    if (this.#reportedEnd?.analysisId !== id) this.#reportedEnd = null;
    this.#currentAnalysisId = id;
  }

  clearAllStates(): void {
    this.stopPolling();
    this.stopProgressPolling();
    this.#analyzing = false;
    this.#videoUploaded = false;
    this.resetProgress();
    this.#analysisInProgress = false;
    this.#currentAnalysisId = null;
    this.#submittedAnalysisId = null;
    this.#analysisFailure = null;
    this.#uploadQueued = false;
    this.clearUploadProgress();
    this.#reportedEnd = null;
  }

  setFailure(message: string): void {
    this.#analysisFailure = { rawMessage: message, errorCode: message };
  }

  handleAnalysisError(message: string, analysisId?: string): void {
    const id = analysisId || this.#currentAnalysisId || undefined;
    const description = describeAnalysisError(text, message) ?? text('analysis.analysisFailedDesc');
    this.#endFollowUp();
    this.resetProgress();
    this.#analysisFailure = { rawMessage: message, errorCode: message, analysisId: id };
    if (onWizardPage() || !shouldNotifyOnce(id ?? '')) return;
    notifyFailure(text('analysis.analysisFailedToast'), {
      toast: { description, duration: TOAST_DURATION_MS },
    });
  }

  // The analysis is no longer followed: the run and both pollings end; the progress stays shown.
  #endFollowUp(): void {
    this.#analyzing = false;
    this.#currentAnalysisId = null;
    this.#analysisInProgress = false;
    this.#estimatedSecondsRemaining = null;
    this.#reportedEnd = null;
    this.stopPolling();
    this.stopProgressPolling();
  }

  async startPolling(): Promise<void> {
    const generation = getAccountGeneration();
    if (this.#isPolling) return;
    this.#isPolling = true;
    await analysisStatusPoller.syncState();
    if (!this.#isPolling || !isAccountGenerationCurrent(generation)) return;
    this.#unsubscribePoller = analysisStatusPoller.subscribe((event) => this.#onStatus(event));
  }

  #onStatus({ isActive, completedAnalysisId, completedStatus }: AnalysisStatusEvent): void {
    if (completedAnalysisId) {
      if (this.#currentAnalysisId === null && !this.#analyzing && this.#analysisInProgress) {
        this.#follow(completedAnalysisId);
      }
      if (completedStatus && this.#currentAnalysisId === completedAnalysisId) {
        this.#reportedEnd = { analysisId: completedAnalysisId, status: completedStatus };
      }
      void this.handleAnalysisCompletionOrFailure(completedAnalysisId);
      return;
    }
    if (!isActive && this.#analysisInProgress && this.#currentAnalysisId !== null) this.clearAllStates();
  }

  stopPolling(): void {
    if (!this.#isPolling) return;
    this.#isPolling = false;
    this.#unsubscribePoller?.();
    this.#unsubscribePoller = null;
  }

  startProgressPolling(id: string): void {
    this.stopProgressPolling();
    const followed = () => this.#currentAnalysisId === id;
    this.#stopProgress = pollAnalysisProgress(
      id,
      (record, percent) => {
        if (!followed()) return;
        this.#progress = percent;
        this.#progressMessage = record.progressMessage ?? '';
        this.#estimatedSecondsRemaining = record.estimatedSecondsRemaining ?? null;
      },
      (record) => {
        if (!followed()) return;
        this.#noteEnd(id, record);
        if (record.status === 'completed') {
          this.#progress = 100;
          this.#progressMessage = text('analysis.analysisComplete');
          this.#completionTimer = setTimeout(() => {
            this.#completionTimer = undefined;
            void this.handleAnalysisCompletionOrFailure(id);
          }, COMPLETION_DELAY_MS);
        } else if (record.status === 'failed') {
          void this.handleAnalysisCompletionOrFailure(id);
        }
      },
      (message) => {
        console.error('Analysis progress polling error:', message);
        if (message.toLowerCase().includes('timeout')) {
          console.warn(
            'Analysis progress polling timed out, but not marking as failed - server may still be processing',
          );
        }
      },
    );
  }

  #noteEnd(analysisId: string, record: AnalysisProgress): void {
    const message = record.errorMessage;
    this.#reportedEnd = {
      analysisId,
      status: record.status,
      errorMessage: typeof message === 'string' ? message : undefined,
    };
  }

  stopProgressPolling(): void {
    clearTimeout(this.#completionTimer);
    this.#completionTimer = undefined;
    this.#stopProgress?.();
    this.#stopProgress = null;
  }

  async shouldBlockNewAnalysis(): Promise<boolean> {
    try {
      return (await checkActiveAnalyses(false)).hasActive === true;
    } catch (error) {
      console.error('❌ Error checking if should block new analysis:', error);
      return false;
    }
  }

  async handleAnalysisCompletionOrFailure(id: string): Promise<void> {
    const generation = getAccountGeneration();
    const stillCurrent = () => isAccountGenerationCurrent(generation) && this.#currentAnalysisId === id;
    if (this.#currentAnalysisId !== id) {
      console.debug('Ignoring the end of an analysis that is not followed:', id);
      return;
    }
    try {
      let analysis: Analysis | null = null;
      for (let check = 1; check <= COMPLETION_CHECKS && analysis === null; check += 1) {
        if (check > 1) await wait(COMPLETION_RETRY_DELAYS_MS[check - 2]!);
        try {
          analysis = await timeout(getAnalysis(id, false), COMPLETION_CHECK_TIMEOUT_MS);
        } catch {
          if (!stillCurrent()) return;
          console.warn(`Completion check ${check}/${COMPLETION_CHECKS} failed for ${id}`);
        }
      }
      if (!stillCurrent()) return;
      if (analysis === null) {
        this.#endUnconfirmed(id);
        return;
      }
      if (analysis.status === 'failed') {
        this.handleAnalysisError(errorMessageOf(analysis) ?? StoreTexts.failedOnServer);
      } else {
        this.handleAnalysisSuccess(analysis);
      }
    } catch (error) {
      if (!stillCurrent()) return;
      console.error('Error checking analysis status:', error);
      this.handleAnalysisError(StoreTexts.checkFailed);
    }
  }

  // The backend could not be asked how the analysis ended. An end it already reported is announced
  // as reported; without one, nothing is claimed and the follow-up simply ends.
  #endUnconfirmed(id: string): void {
    const reported = this.#reportedEnd?.analysisId === id ? this.#reportedEnd : null;
    if (reported?.status === 'failed') {
      this.handleAnalysisError(reported.errorMessage || StoreTexts.failedOnServer);
    } else if (reported) {
      this.handleAnalysisSuccess({ analysisId: id, status: reported.status });
    } else {
      this.#endFollowUp();
    }
  }

  handleAnalysisSuccess(analysis: Analysis): void {
    this.#endFollowUp();
    this.#analysisFailure = null;
    const status = text(
      analysis.status === 'warning' ? 'analysis.completedWithWarnings' : 'analysis.completedSuccessfully',
    );
    if (shouldNotifyOnce(analysis.analysisId)) {
      toast.success(text('analysis.analysisCompleted'), {
        description: text('analysis.analysisCompletedDesc', { status }),
        duration: TOAST_DURATION_MS,
      });
    }
    if (onWizardPage()) void goto(routes.analysis(analysis.analysisId));
  }

  async handleAnalysisCompletion(id?: string): Promise<void> {
    if (id) return this.handleAnalysisCompletionOrFailure(id);
    try {
      await coreDataStore.refresh(['analyses'], true);
      const ended = coreDataStore.analyses
        .filter((analysis) => analysis.status === 'completed' || analysis.status === 'failed')
        .sort((a, b) => Date.parse(b.createdAt ?? '') - Date.parse(a.createdAt ?? ''))[0];
      if (!ended) return;
      if (ended.status === 'failed') this.handleAnalysisError(errorMessageOf(ended) ?? '');
      else this.handleAnalysisSuccess(ended);
    } catch (error) {
      console.error('Error getting recent completed analysis:', error);
      this.handleAnalysisError(StoreTexts.checkFailed);
    }
  }
}

function errorMessageOf(analysis: Analysis): string | undefined {
  const message = analysis.errorMessage;
  return typeof message === 'string' && message ? message : undefined;
}

export const analysisStore = new AnalysisStore();

registerAccountReset('analysis state', () => analysisStore.clearAllStates());
