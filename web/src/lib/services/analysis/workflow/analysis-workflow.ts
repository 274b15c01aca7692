// One new analysis followed from the prepared video to its end: the video is handed to the backend
// (or kept in the upload queue when it cannot be sent now), then the analysis's progress is asked
// until the backend reports it completed or failed.

import { get } from 'svelte/store';
import { t } from '$lib/i18n';
import {
  getAnalysis,
  getAnalysisProgress,
  QUEUED_OFFLINE,
  submitAnalysisVideo,
} from '$lib/services/analysis';

export { ANALYSIS_ERROR_PATTERNS, describeAnalysisError, extractAnalysisErrorCode } from '../listing/errors';

export interface WorkflowHorse {
  horseId: string;
  [field: string]: unknown;
}

export interface WorkflowOptions {
  videoPath: string;
  horse: WorkflowHorse;
  fps?: number | null;
  skipValidation: boolean;
  progressCallback: (percent: number, text: string) => void;
  estimateCallback: (seconds: number | null) => void;
  onVideoUploaded: (analysisId: string) => void;
}

export interface WorkflowResult {
  analysisId: string;
  status: string;
  localVideoPath: string;
  isSuccess: boolean;
  errorMessage?: string;
}

export type PollResult = { status: 'completed' } | { status: 'failed'; errorMessage: string };

export const WorkflowTexts = {
  unknownError: 'Unknown error occurred',
  failedOnServer: 'Analysis failed on server',
  timedOut: 'Analysis timed out - took longer than expected',
} as const;

/** The percentages the shown progress climbs towards while the backend works. */
export const PROGRESS_STEPS = [10, 15, 20, 30, 40, 60, 70, 80, 90, 95] as const;
export const POLL_ROUNDS = 540;
export const POLL_DELAY_MS = 5000;
/** How far the shown value creeps per round while the backend reports no change. */
const CREEP = 0.3;
const HIGHEST_REPORTED = 95;
const ABOVE_LAST_STEP = 99;

const wait = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

/**
 * The value shown after a report of `reported` per cent, when `shown` was shown before: a real
 * advance shows at once; otherwise the bar creeps slowly but stays below the next step, so that it
 * never overtakes the backend.
 */
export function nextShownProgress(shown: number, reported: number): number {
  const p = Math.min(HIGHEST_REPORTED, Math.max(0, reported));
  const next = PROGRESS_STEPS.find((step) => step > p) ?? ABOVE_LAST_STEP;
  return p > shown ? p : Math.min(shown + CREEP, next - 1);
}

/** Asks the backend every 5 s until the analysis completes or fails, for about 45 minutes. */
export async function pollAnalysisUntilDone(
  analysisId: string,
  progress: (percent: number, text: string) => void,
  estimate: (seconds: number | null) => void,
): Promise<PollResult> {
  const translate = get(t);
  let shown = 20;
  for (let round = 0; round < POLL_ROUNDS; round += 1) {
    try {
      const record = await getAnalysisProgress(analysisId);
      if (record.status === 'completed') {
        estimate(null);
        progress(95, translate('workflow.processingResults'));
        return { status: 'completed' };
      }
      if (record.status === 'failed') {
        estimate(null);
        const analysis = await getAnalysis(analysisId, false);
        const message = analysis.errorMessage;
        return {
          status: 'failed',
          errorMessage: typeof message === 'string' && message ? message : WorkflowTexts.failedOnServer,
        };
      }
      shown = nextShownProgress(shown, Number(record.progress) || 0);
      const text =
        record.status === 'processing'
          ? translate('analysis.progressMessage2')
          : translate('workflow.queued');
      progress(Math.round(shown), text);
      estimate(record.estimatedSecondsRemaining ?? null);
    } catch (error) {
      console.error('Error polling analysis status:', error);
    }
    await wait(POLL_DELAY_MS);
  }
  return { status: 'failed', errorMessage: WorkflowTexts.timedOut };
}

/** Sends the video and follows its analysis to the end; never fails. */
export async function runAnalysisWorkflow(options: WorkflowOptions): Promise<WorkflowResult> {
  const { videoPath, horse, fps, progressCallback, estimateCallback } = options;
  const translate = get(t);
  try {
    progressCallback(5, translate('workflow.preparing'));
    if (!options.skipValidation) {
      console.debug(
        'Skipping memory-heavy client-side video validation; server will validate uploaded video.',
      );
    }
    progressCallback(10, translate('analysis.progressMessage0'));
    const submitted = await submitAnalysisVideo(videoPath, {
      horseId: horse.horseId,
      direction: 'unknown',
      gait: 'walk',
      fps: fps ?? undefined,
    });
    if (submitted.status === QUEUED_OFFLINE) {
      return { analysisId: '', status: 'queued', localVideoPath: videoPath, isSuccess: false };
    }
    const analysisId = submitted.analysisId;
    options.onVideoUploaded(analysisId);
    progressCallback(20, translate('analysis.progressMessage1'));

    const polled = await pollAnalysisUntilDone(analysisId, progressCallback, estimateCallback);
    if (polled.status === 'completed') {
      progressCallback(100, translate('workflow.completed'));
      return { analysisId, status: 'completed', localVideoPath: videoPath, isSuccess: true };
    }
    return {
      analysisId,
      status: polled.status,
      localVideoPath: videoPath,
      isSuccess: false,
      errorMessage: polled.errorMessage,
    };
  } catch (error) {
    console.error('Analysis workflow failed:', error);
    return {
      analysisId: '',
      status: 'failed',
      localVideoPath: videoPath,
      isSuccess: false,
      errorMessage: error instanceof Error ? error.message : WorkflowTexts.unknownError,
    };
  }
}

/** Asks the user to rate the application; this platform has no such prompt. */
export function requestAppReviewPrompt(): void {}

/** Notes that the on-device pre-check found a problem; nothing to note on this platform. */
export function notePreCheckProblem(): void {}
