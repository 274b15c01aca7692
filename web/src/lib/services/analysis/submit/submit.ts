// The hand-over of a new analysis video: it always goes through the upload queue first, so that a
// video whose upload fails for a passing reason is kept and sent later instead of being lost.

import { nativeUploadAnalysisVideo } from '$lib/api/native-request';
import { advancedCache, CacheKeys, CacheTags } from '$lib/services/cache';
import { connectivity } from '$lib/services/connectivity';
import { getCurrentUserId } from '$lib/services/auth/state';
import { classifyVideoUploadError, videoQueue } from '$lib/services/video-queue';
import { revalidateResources } from '$lib/utils/change-signals.svelte';
import { checkActiveAnalyses } from '../workflow/progress';
import { analysisStatusPoller } from '../workflow/status-poller';
import { ANALYSES } from '../listing/types';

export interface SubmitVideoOptions {
  horseId: string;
  direction: string;
  gait: string;
  fps?: number;
}

/** What a submission answers: the backend's answer, or the queued video's stand-in for it. */
export interface SubmittedAnalysis {
  analysisId: string;
  status: string;
  message?: string;
  [field: string]: unknown;
}

export const SubmitTexts = {
  noSession: 'Your session must be restored before uploading a video.',
  busy: 'Cannot start new analysis: Another analysis is already in progress. Please wait for it to complete.',
  queuedOffline: 'Video queued for upload when back online',
  savedForLater: 'Video saved: it will be sent when the connection allows',
} as const;

export const QUEUED_OFFLINE = 'queued_offline';

/** The file name sent with the video: the path's last part, a WebM name ending in ".mp4". */
export function uploadFileName(path: string): string {
  const name = path.split(/[/\\]/).pop() ?? path;
  return name.replace(/\.webm$/i, '.mp4');
}

/** "upload_", the time in ms, "_" and 7 random base-36 characters. */
export function makeClientUploadId(now = Date.now(), random = Math.random): string {
  return `upload_${now}_${random().toString(36).slice(2, 9).padEnd(7, '0')}`;
}

// Statuses after which the same upload may well succeed later without anyone changing anything.
const isPassingStatus = (status: unknown): boolean =>
  typeof status !== 'number' || Number.isNaN(status) || status === 408 || status === 429 || status >= 500;

async function send(path: string, options: SubmitVideoOptions): Promise<SubmittedAnalysis> {
  const userId = getCurrentUserId();
  if (!userId) throw new Error(SubmitTexts.noSession);
  await videoQueue.activateForUser(userId);
  const fileName = uploadFileName(path);
  const queued = (id: string, message: string): SubmittedAnalysis => ({
    analysisId: id,
    status: QUEUED_OFFLINE,
    message,
    horseId: options.horseId,
    direction: options.direction,
    gait: options.gait,
    createdAt: new Date().toISOString(),
  });

  if (!connectivity.isOnline) {
    const item = await videoQueue.enqueueVideoPath(path, { ...options, fileName });
    return queued(item.id, SubmitTexts.queuedOffline);
  }

  if ((await checkActiveAnalyses(false)).hasActive) throw new Error(SubmitTexts.busy);
  const item = await videoQueue.enqueueVideoPath(path, {
    ...options,
    fileName,
    clientUploadId: makeClientUploadId(),
    initialStatus: 'uploading',
  });

  let answer: SubmittedAnalysis;
  try {
    answer = await videoQueue.uploadItemNow(item.id, (queuedItem) =>
      nativeUploadAnalysisVideo<SubmittedAnalysis>(queuedItem),
    );
  } catch (error) {
    if (classifyVideoUploadError(error).kind === 'permanent') {
      await videoQueue.removeItem(item.id);
      throw error;
    }
    if (isPassingStatus((error as { status?: unknown } | null)?.status)) {
      return queued(item.id, SubmitTexts.savedForLater);
    }
    // Sign-in and conflict failures stay queued for a later attempt, but the caller must know.
    throw error;
  }

  await advancedCache.delete(CacheKeys.ANALYSES);
  if (options.horseId) await advancedCache.delete(CacheKeys.HORSE_ANALYSES(options.horseId));
  await advancedCache.clear(CacheTags.CALENDAR);
  revalidateResources(ANALYSES);
  void analysisStatusPoller.forceCheckActiveAnalyses();
  return answer;
}

/** Queues the video and, when online, sends it at once; answers {analysisId, status, ...}. */
export async function submitAnalysisVideo(
  path: string,
  options: SubmitVideoOptions,
): Promise<SubmittedAnalysis> {
  try {
    return await send(path, options);
  } catch (error) {
    console.error('Failed to upload video path for analysis', error);
    throw error;
  }
}
