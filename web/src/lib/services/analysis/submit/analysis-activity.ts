// A user starts one analysis at a time, and a video that has not reached the backend blocks new
// ones until it is sent or deleted. These rules decide which queued uploads count as unsent, match
// them with the analyses the backend created without ever receiving their video, open the dialog
// that explains the block, and discard unsent analyses.

import { deleteAnalysis, getAnalyses, type Analysis } from '$lib/services/analysis';
import { getCurrentUserId } from '$lib/services/auth/state';
import { videoQueue, type VideoUploadItem } from '$lib/services/video-queue';
import { analysisBusyDialog } from './busy-dialog.svelte';

export { analysisBusyDialog, type AnalysisBusyState } from './busy-dialog.svelte';

export type StartAnswer = 'ok' | 'busy';

const UNSENT_STATUSES: readonly string[] = ['queued', 'retry_wait', 'uploading'];
/** A pending analysis may have been created up to an hour before its video was queued... */
export const MATCH_BEFORE_MS = 3_600_000;
/** ...or up to a minute after it. */
export const MATCH_AFTER_MS = 60_000;
const RECENT_ANALYSES = 10;

/** The current user's uploads that have not reached the backend, newest first. */
export function unsentUploadsOf(items: readonly VideoUploadItem[]): VideoUploadItem[] {
  const userId = getCurrentUserId();
  return items
    .filter((item) => item.ownerUserId === userId && UNSENT_STATUSES.includes(item.status))
    .sort((a, b) => b.createdAt - a.createdAt);
}

export async function getUnsentUploads(): Promise<VideoUploadItem[]> {
  return unsentUploadsOf(await videoQueue.getQueue());
}

// The gate and the dialogs never fail: an unreadable queue counts as empty.
const unsentOrNone = () => getUnsentUploads().catch(() => [] as VideoUploadItem[]);

/** Whether the pending analysis is the one the backend created for this queued upload. */
export function matchesPendingAnalysis(item: VideoUploadItem, analysis: Analysis): boolean {
  if (analysis.status !== 'pending' || analysis.horseId !== item.horseId) return false;
  const created = Date.parse(analysis.createdAt ?? '');
  return created >= item.createdAt - MATCH_BEFORE_MS && created <= item.createdAt + MATCH_AFTER_MS;
}

export async function showAnalysisBusyDialog(): Promise<void> {
  const unsent = await unsentOrNone();
  const recent = await getAnalyses(1, RECENT_ANALYSES)
    .then((page) => page.items)
    .catch(() => [] as Analysis[]);
  const pending = recent.filter((analysis) => analysis.status === 'pending');
  const running = recent.find(
    (analysis) => analysis.status === 'in_queue' || analysis.status === 'processing',
  );
  if (unsent.length > 0 || (pending.length > 0 && !running)) {
    analysisBusyDialog.open({ kind: 'unsent', hasLocalVideo: unsent.length > 0, analyses: recent });
  } else {
    analysisBusyDialog.open(
      running ? { kind: 'running', analysisId: running.analysisId } : { kind: 'running' },
    );
  }
}

export async function showUnsentAnalysisDialog(analysis: Analysis): Promise<void> {
  const unsent = await unsentOrNone();
  analysisBusyDialog.open({
    kind: 'unsent',
    hasLocalVideo: unsent.some((item) => matchesPendingAnalysis(item, analysis)),
    analyses: [analysis],
    analysis,
  });
}

/** "busy" when a new analysis cannot start; the busy dialog is then open. */
export async function checkCanStartNewAnalysis(): Promise<StartAnswer> {
  if ((await unsentOrNone()).length === 0) return 'ok';
  await showAnalysisBusyDialog();
  return 'busy';
}

export interface DiscardOptions {
  item?: VideoUploadItem;
  analysis?: Analysis;
  analyses?: readonly Analysis[];
  serverDeleted?: boolean;
}

/**
 * Deletes the analysis on the backend first and only then its queued videos, so that a failed
 * delete leaves the video in place to try again.
 */
export async function discardUnsentAnalysis({
  item,
  analysis,
  analyses = [],
  serverDeleted = false,
}: DiscardOptions): Promise<void> {
  const target =
    analysis ?? (item ? analyses.find((candidate) => matchesPendingAnalysis(item, candidate)) : undefined);
  let items: VideoUploadItem[] = [];
  if (item) items = [item];
  else if (target)
    items = (await getUnsentUploads()).filter((unsent) => matchesPendingAnalysis(unsent, target));
  if (target && !serverDeleted) await deleteAnalysis(target.analysisId);
  for (const unsent of items) await videoQueue.removeItem(unsent.id);
}

/** Removes every unsent upload of the user and deletes every pending analysis of the list. */
export async function reconcileUnsentUploads(analyses: readonly Analysis[]): Promise<void> {
  const matched = new Set<Analysis>();
  for (const item of await getUnsentUploads()) {
    const match = analyses.find((analysis) => matchesPendingAnalysis(item, analysis));
    if (match) matched.add(match);
    await discardUnsentAnalysis({ item, analyses });
  }
  for (const analysis of analyses) {
    if (analysis.status === 'pending' && !matched.has(analysis)) await discardUnsentAnalysis({ analysis });
  }
}
