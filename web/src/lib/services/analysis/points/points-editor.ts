// The data of the body-points editor and the request that sends the corrected points back. The
// frames come from the analysis's clean video, extracted on the device and kept per result
// version, so that a second visit opens at once.

import { apiRequest } from '$lib/api/request';
import { bytesToBase64 } from '$lib/native/bytes';
import { extractVideoFrames } from '$lib/native/frames';
import { readFile } from '$lib/native/fs';
import { pointAt, type PassDirection } from '$lib/pose/editing';
import type { PoseOverlay } from '$lib/pose/overlay';
import { getHorse } from '$lib/services/horses';
import { fetchAnalysisResult } from '../listing/downloads';
import { getCleanVideoUrl } from '../listing/addresses';
import { getAnalysis } from '../listing/record';
import { analysisPath } from '../listing/paths';

export const MAX_TRAINING_ROWS = 400;

/** The failures of loading, each with the key of its translated text. */
export const PointsEditorFailures = {
  noPoints: 'This analysis has no points to edit (made before the points were stored).',
  noPasses: 'The analysis result has no passes.',
  noVideo: 'The clean video of this analysis is not available.',
} as const;

export class PointsEditorError extends Error {
  constructor(readonly key: keyof typeof PointsEditorFailures) {
    super(PointsEditorFailures[key]);
  }
}

export interface EditorPass {
  startFrame: number;
  endFrame: number;
  direction: PassDirection;
}

export interface PointsEditorData {
  analysisId: string;
  horseName: string | null;
  resultVersion: number;
  overlay: PoseOverlay;
  passes: EditorPass[];
  /** The source-video frame that each row shows. */
  sourceFrames: number[];
  framesDir: string;
  frameCount: number;
}

export type CorrectionTarget = 'private' | 'user';

export interface PoseCorrectionsState {
  analysisId: string;
  overlay: PoseOverlay;
  passes: readonly EditorPass[];
  target: CorrectionTarget;
  forTraining: boolean;
  editedRows: ReadonlySet<number>;
  checkedRows: ReadonlySet<number>;
  notVisible: ReadonlyMap<number, ReadonlySet<string>>;
  framesDir: string;
}

export interface PoseCorrectionsAnswer {
  analysisId: string;
  sendToUser: boolean;
  trainingFrames: number;
}

const isDirection = (value: unknown): value is PassDirection =>
  value === 'left_to_right' || value === 'right_to_left';

function editorPasses(result: unknown): EditorPass[] {
  const passes = (result as { passes?: unknown } | null)?.passes;
  if (!Array.isArray(passes)) return [];
  return passes.flatMap((pass: { startFrame?: unknown; endFrame?: unknown; direction?: unknown } | null) => {
    const { startFrame, endFrame, direction } = pass ?? {};
    return typeof startFrame === 'number' &&
      typeof endFrame === 'number' &&
      endFrame > startFrame &&
      isDirection(direction)
      ? [{ startFrame, endFrame, direction }]
      : [];
  });
}

/** The source frame of every row: the frames of each range, first to last, in order. */
export function sourceFramesOf(overlay: PoseOverlay): number[] {
  const ranges = overlay.sourceRanges ?? [];
  if (ranges.length === 0) return overlay.points.map((_, row) => row);
  return ranges.flatMap(([, first, last]) =>
    Array.from({ length: Math.max(0, last - first + 1) }, (_, i) => first + i),
  );
}

/** The rows whose source frame lies within the pass. */
export function passRows(pass: EditorPass, sourceFrames: readonly number[]): number[] {
  return sourceFrames.flatMap((frame, row) =>
    frame >= pass.startFrame && frame <= pass.endFrame ? [row] : [],
  );
}

/** The frame file of a row: its one-based number in six digits, in the folder's own separator. */
export function frameFilePath(framesDir: string, row: number): string {
  const separator = framesDir.includes('\\') ? '\\' : '/';
  return `${framesDir}${separator}${String(row + 1).padStart(6, '0')}.jpg`;
}

async function horseNameOf(analysis: { horseName?: string; horseId?: string }): Promise<string | null> {
  if (analysis.horseName) return analysis.horseName;
  if (!analysis.horseId) return null;
  try {
    return (await getHorse(analysis.horseId)).name || null;
  } catch {
    return null;
  }
}

export async function loadPointsEditorData(analysisId: string): Promise<PointsEditorData> {
  const analysis = await getAnalysis(analysisId, false);
  const resultVersion = typeof analysis.resultVersion === 'number' ? analysis.resultVersion : 0;
  const { analysisResultCacheService } = await import('../listing/caches/result-cache');
  const pose = await analysisResultCacheService.getPoseOverlay(analysisId, resultVersion);
  if (!pose) throw new PointsEditorError('noPoints');
  const passes = editorPasses(await fetchAnalysisResult(analysisId, resultVersion));
  if (passes.length === 0) throw new PointsEditorError('noPasses');
  const url = await getCleanVideoUrl(analysisId);
  if (!url) throw new PointsEditorError('noVideo');
  const frames = await extractVideoFrames(url, `${analysisId}-v${resultVersion}`);
  // The editor changes its rows in place; the cached document must stay as it was downloaded.
  const overlay: PoseOverlay = { ...pose, points: pose.points.map((row) => [...row]) };
  return {
    analysisId,
    horseName: await horseNameOf(analysis),
    resultVersion,
    overlay,
    passes,
    sourceFrames: sourceFramesOf(overlay),
    framesDir: frames.dir,
    frameCount: frames.count,
  };
}

/** The rows kept for training: the checked rows if any, else the edited ones, the first 400. */
export function trainingRows(
  state: Pick<PoseCorrectionsState, 'forTraining' | 'checkedRows' | 'editedRows'>,
): number[] {
  if (!state.forTraining) return [];
  const chosen = state.checkedRows.size > 0 ? state.checkedRows : state.editedRows;
  return [...chosen].sort((a, b) => a - b).slice(0, MAX_TRAINING_ROWS);
}

export async function savePoseCorrections(state: PoseCorrectionsState): Promise<PoseCorrectionsAnswer> {
  const training = trainingRows(state);
  const notVisible: Record<string, string[]> = {};
  // Undo restores points but keeps the marks, so a mark is sent only while its part is still out
  // of view in that row: a placed point must not be taught as invisible.
  for (const row of training) {
    const hidden = [...(state.notVisible.get(row) ?? [])].filter((name) => {
      const part = state.overlay.bodyparts.indexOf(name);
      return part >= 0 && pointAt(state.overlay.points, row, part) === null;
    });
    if (hidden.length > 0) notVisible[String(row)] = hidden;
  }
  const frames: { row: number; jpeg: string }[] = [];
  for (const row of training) {
    try {
      frames.push({ row, jpeg: bytesToBase64(await readFile(frameFilePath(state.framesDir, row))) });
    } catch (error) {
      // A frame that cannot be read is not worth failing the whole correction for.
      console.warn(`Frame ${row} left out of the training frames:`, error);
    }
  }
  return apiRequest<PoseCorrectionsAnswer>(analysisPath(state.analysisId, '/pose-corrections'), {
    method: 'POST',
    body: {
      target: state.target,
      pose: { ...state.overlay, passes: state.passes },
      editedRows: [...state.editedRows].sort((a, b) => a - b),
      checkedRows: training,
      notVisible,
      frames,
      forTraining: state.forTraining,
    },
  });
}
