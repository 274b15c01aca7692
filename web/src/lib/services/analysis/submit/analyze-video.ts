// `AnalyzeVideo`: what the new-analysis wizard calls to analyse a prepared video. It drives the
// shared analysis state through the upload and the server's work, and answers the analysis id
// once the server has finished with it (completed or failed), false in every other case. It never
// throws: every failure is handed to the analysis store, which shows it.

import type { UnlistenFn } from '$lib/native';
import type { TranslationParams } from '$lib/i18n';
import type { FunnelData } from '../telemetry';
import type { WorkflowHorse, WorkflowOptions, WorkflowResult } from '../workflow/analysis-workflow';
import type { ConnectionQuality, UploadState } from '../store/analysis-store.svelte';

export type AnalyzeVideo = (
  videoPath: string,
  horse: WorkflowHorse,
  fps?: number | null,
) => Promise<string | false>;

/** The name under which the root layout publishes `{ AnalyzeVideo }` to the pages below it. */
export const ANALYZE_VIDEO_CONTEXT = 'AnalyzeVideo';

export interface UploadProgress {
  uploadedBytes: number;
  totalBytes: number;
  retrying: boolean;
}

/** What a run reads and drives of the analysis store. */
export interface AnalysisStoreControl {
  readonly analyzing: boolean;
  readonly videoUploaded: boolean;
  readonly uploadState: UploadState | null;
  readonly connectionQuality: ConnectionQuality;
  shouldBlockNewAnalysis(): Promise<boolean>;
  setAnalysisInProgress(flag: boolean): void;
  startPolling(): Promise<void>;
  setUploadProgress(uploadedBytes: number, totalBytes: number, retrying: boolean): void;
  clearUploadProgress(): void;
  setProgress(value: number, text?: string): void;
  setEstimatedSecondsRemaining(seconds: number | null): void;
  setSubmittedAnalysisId(id: string): void;
  setVideoUploaded(flag: boolean): void;
  setUploadQueued(): void;
  setCurrentAnalysisId(id: string | null): void;
  handleAnalysisCompletionOrFailure(id: string): Promise<void>;
  handleAnalysisError(message: string, analysisId?: string): void;
}

export interface FunnelControl {
  trackAnalysisFunnel(step: string, data?: FunnelData): void;
  endAnalysisFlow(reason: string): void;
}

export interface AnalyzeVideoServices {
  store: AnalysisStoreControl;
  showAnalysisBusyDialog: () => Promise<void>;
  runAnalysisWorkflow: (options: WorkflowOptions) => Promise<WorkflowResult>;
  setKeepScreenOn: (on: boolean) => void;
  /** Listens to the native upload's progress events. */
  listenUploadProgress: (handler: (progress: UploadProgress) => void) => Promise<UnlistenFn>;
  /** The funnel telemetry, loaded on first use. */
  loadFunnel: () => Promise<FunnelControl>;
  isOnline: () => boolean;
  translate: (key: string, params?: TranslationParams) => string;
}

const UNEXPECTED_FAILURE = 'An unexpected error occurred during analysis.';

// Upload progress fills the bar from 10 % to 20 %; the server's work takes it from there.
const UPLOAD_PROGRESS_FROM = 10;
const UPLOAD_PROGRESS_SPAN = 10;

function messageOf(error: unknown): string {
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === 'string' && message !== '' ? message : UNEXPECTED_FAILURE;
}

export function createAnalyzeVideo(services: AnalyzeVideoServices): AnalyzeVideo {
  const { store, translate } = services;

  // Funnel steps are telemetry: the module loads on demand and nobody waits for it.
  const funnel = (use: (funnel: FunnelControl) => void): void => {
    services
      .loadFunnel()
      .then(use)
      .catch(() => {});
  };

  return async (videoPath, horse, fps) => {
    let stopProgress: UnlistenFn | null = null;
    const endProgress = (): void => {
      stopProgress?.();
      stopProgress = null;
    };

    let slowRecorded = false;
    const onProgress = ({ uploadedBytes, totalBytes, retrying }: UploadProgress): void => {
      if (store.videoUploaded || !store.analyzing) return;
      store.setUploadProgress(uploadedBytes, totalBytes, retrying);
      const fraction = store.uploadState?.fraction ?? 0;
      store.setProgress(
        UPLOAD_PROGRESS_FROM + fraction * UPLOAD_PROGRESS_SPAN,
        translate('analysisWizard.uploadingVideo', { percent: Math.round(fraction * 100) }),
      );
      const quality = store.connectionQuality;
      if (slowRecorded || quality === 'good') return;
      slowRecorded = true;
      const bytesPerSecond = store.uploadState?.bytesPerSecond ?? null;
      const data: FunnelData = {
        quality,
        kbps: bytesPerSecond === null ? undefined : Math.round((bytesPerSecond * 8) / 1000),
        sizeMB: Math.round(totalBytes / 100000) / 10,
      };
      funnel((f) => f.trackAnalysisFunnel('upload_slow', data));
    };

    try {
      if (await store.shouldBlockNewAnalysis()) {
        await services.showAnalysisBusyDialog();
        return false;
      }
      store.setAnalysisInProgress(true);
      await store.startPolling();
      services.setKeepScreenOn(true);
      try {
        stopProgress = await services.listenUploadProgress(onProgress);
      } catch {
        // Without progress events the bar only moves with the server's work.
      }

      const result = await services.runAnalysisWorkflow({
        videoPath,
        horse,
        fps,
        skipValidation: fps !== undefined && fps !== null,
        progressCallback: (percent, text) => store.setProgress(percent, text),
        estimateCallback: (seconds) => store.setEstimatedSecondsRemaining(seconds),
        onVideoUploaded: (analysisId) => {
          store.setSubmittedAnalysisId(analysisId);
          services.setKeepScreenOn(false);
          endProgress();
          store.clearUploadProgress();
          store.setVideoUploaded(true);
          funnel((f) => f.endAnalysisFlow('sent'));
        },
      });
      endProgress();
      services.setKeepScreenOn(false);

      if (result.status === 'queued') {
        store.setUploadQueued();
        const online = services.isOnline();
        funnel((f) => {
          f.trackAnalysisFunnel('upload_queued', { online });
          f.endAnalysisFlow('queued');
        });
        return false;
      }
      if (result.isSuccess) {
        store.setCurrentAnalysisId(result.analysisId);
        await store.handleAnalysisCompletionOrFailure(result.analysisId);
        return result.analysisId;
      }
      console.error('❌ API analysis failed:', result.errorMessage);
      funnel((f) =>
        f.trackAnalysisFunnel('upload_failed', { reason: 'workflow', error: result.errorMessage }),
      );
      store.handleAnalysisError(result.errorMessage ?? '', result.analysisId || undefined);
      return false;
    } catch (error) {
      // The subscription and the awake screen end with the run, however it ends.
      endProgress();
      services.setKeepScreenOn(false);
      console.error('❌ Analysis workflow error:', error);
      const message = messageOf(error);
      funnel((f) => f.trackAnalysisFunnel('upload_failed', { reason: 'exception', error: message }));
      store.handleAnalysisError(message);
      return false;
    }
  };
}
