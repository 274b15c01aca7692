// Whether any analysis of the user is still running, and the progress of one analysis, followed
// until it ends.

import { nativeApiRequest } from '$lib/api/native-request';
import { advancedCache } from '$lib/services/cache';
import { analysisPath } from '../listing/paths';

export interface ActiveAnalysesAnswer {
  hasActive: boolean;
  recentlyCompletedId?: string | null;
  recentlyCompletedStatus?: string | null;
}

export interface AnalysisProgress {
  /** "completed", "failed" or a status of a running analysis. */
  status: string;
  /** Percent. */
  progress: number;
  progressMessage?: string;
  estimatedSecondsRemaining?: number | null;
  [field: string]: unknown;
}

export const HAS_ACTIVE_ANALYSES_KEY = 'has_active_analyses';
export const ACTIVE_CHECK_TTL_MS = 15_000;
export const PROGRESS_POLL_DELAY_MS = 4000;
export const PROGRESS_TIMEOUT_MS = 900_000;

export const ProgressTexts = {
  timeout: 'Analysis timeout: Exceeded 15 minutes',
  failed: 'Failed to get analysis progress',
} as const;

/** Ordinary callers share one answer for 15 s; the pollers ask the server every time. */
export function checkActiveAnalyses(useCache = true): Promise<ActiveAnalysesAnswer> {
  const load = () => nativeApiRequest<ActiveAnalysesAnswer>('/analyses/active/check');
  if (!useCache) return load();
  return advancedCache.withCache(HAS_ACTIVE_ANALYSES_KEY, load, { ttl: ACTIVE_CHECK_TTL_MS });
}

export function getAnalysisProgress(id: string): Promise<AnalysisProgress> {
  return nativeApiRequest<AnalysisProgress>(analysisPath(id, '/progress'));
}

/**
 * Asks for the progress at once and then every 4 s until the analysis completes or fails, 15 minutes
 * pass or the answered stop function is called. A failed request is reported and polling goes on.
 */
export function pollAnalysisProgress(
  id: string,
  onProgress: (answer: AnalysisProgress, percent: number) => void,
  onDone: (answer: AnalysisProgress) => void,
  onError: (message: string) => void,
): () => void {
  const startedAt = Date.now();
  let stopped = false;
  let timer: ReturnType<typeof setTimeout> | undefined;
  const stop = () => {
    stopped = true;
    clearTimeout(timer);
  };
  const schedule = () => {
    if (!stopped) timer = setTimeout(() => void poll(), PROGRESS_POLL_DELAY_MS);
  };

  const poll = async (): Promise<void> => {
    if (stopped) return;
    if (Date.now() - startedAt > PROGRESS_TIMEOUT_MS) {
      stop();
      onError(ProgressTexts.timeout);
      return;
    }
    let answer: AnalysisProgress;
    try {
      answer = await getAnalysisProgress(id);
    } catch (error) {
      if (stopped) return;
      const message = error instanceof Error && error.message ? error.message : ProgressTexts.failed;
      onError(message);
      schedule();
      return;
    }
    if (stopped) return;
    onProgress(answer, answer.progress);
    if (answer.status === 'completed' || answer.status === 'failed') {
      stop();
      onProgress(answer, answer.status === 'completed' ? 100 : 0);
      onDone(answer);
      return;
    }
    schedule();
  };

  void poll();
  return stop;
}
