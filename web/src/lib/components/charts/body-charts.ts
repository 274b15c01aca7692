// The body-parts and back-curve charts: the heights of the body parts over a pass, and the angle
// the back forms at its middle point. Both take the backend's precomputed rows when it wrote them
// and otherwise measure them here from the stabilised positions.

import { isFrameUsable, jointAngle, positionOutlierMasks } from '$lib/gait/joint-geometry';
import { isFiniteNumber, listOf, roundHalfUp } from '$lib/gait/math';
import type { GaitAnalysis, Pass } from '$lib/gait/types';
import { LEG_COLORS } from '$lib/pose/legColors';
import { dropEdgeOutliers, trimEmptyEnds, valueRange, widened } from './angles-per-time';
import { heightExtent, heightReader, passIndexOf, trimFlatEnds, type ChartRow } from './bobbing-chart';

export const BODY_PART_SERIES = [
  { key: 'head', labelKey: 'head', color: '#5e35fe' },
  { key: 'wither', labelKey: 'wither', color: '#3c68f9' },
  { key: 'back', labelKey: 'back', color: '#2c7ef7' },
  { key: 'croup', labelKey: 'croup', color: '#1996f3' },
  { key: 'leftfrontfoot', labelKey: 'leftFront', color: LEG_COLORS.leftFront },
  { key: 'righthindfoot', labelKey: 'rightHind', color: LEG_COLORS.rightHind },
  { key: 'rightfrontfoot', labelKey: 'rightFront', color: LEG_COLORS.rightFront },
  { key: 'lefthindfoot', labelKey: 'leftHind', color: LEG_COLORS.leftHind },
] as const;

export type BodyInput = Pick<
  GaitAnalysis,
  'passes' | 'chartData' | 'stabilizedBodyPartsData' | 'bodyPartLikelihoods' | 'frameCount'
>;

export interface BuiltRows {
  rows: ChartRow[];
  fallback: [number, number] | null;
}

const padOf = (span: number) => Math.max(span * 0.05, 1);

/** The pass's index among the analysis's passes; none without a pass or a match. */
function exactPassIndex(
  passes: readonly Pass[] | null | undefined,
  pass: Pass | null | undefined,
): number | null {
  if (!pass) return null;
  const index = listOf(passes).findIndex(
    (candidate) => candidate?.startFrame === pass.startFrame && candidate?.endFrame === pass.endFrame,
  );
  return index < 0 ? null : index;
}

/** The rows of one pass's body-parts chart. */
export function bodyPartRows(
  analysis: BodyInput,
  pass: Pass | null | undefined,
  videoFrameOffset = 0,
): BuiltRows {
  try {
    const index = exactPassIndex(analysis.passes, pass);
    const stored = index === null ? undefined : analysis.chartData?.[String(index)]?.bodyPartsY;
    if (Array.isArray(stored) && stored.length > 0) {
      const rows = stored.map((row) => ({ ...row, frame: Number(row.frame) + videoFrameOffset }));
      const keys = Object.keys(stored[0] ?? {}).filter((key) => key !== 'frame');
      const range = valueRange(rows, keys);
      const pad = range ? padOf(range[1] - range[0]) : 1;
      return { rows, fallback: range ? [Math.max(0, range[0]) - pad, range[1] + pad] : null };
    }
    const tracks = analysis.stabilizedBodyPartsData;
    if (!tracks) {
      console.warn('No body parts data available for chart');
      return { rows: [], fallback: null };
    }
    return rowsFromPositions(analysis, pass, videoFrameOffset);
  } catch (error) {
    console.error('Error processing chart data:', error);
    return { rows: [], fallback: null };
  }
}

function rowsFromPositions(
  analysis: BodyInput,
  pass: Pass | null | undefined,
  videoFrameOffset: number,
): BuiltRows {
  const tracks = analysis.stabilizedBodyPartsData ?? {};
  const parts = Object.keys(tracks).filter((part) => Array.isArray(tracks[part]));
  const longest = Math.max(0, ...parts.map((part) => listOf(tracks[part]).length));
  const first = pass ? Number(pass.startFrame ?? 0) : 0;
  const last = pass ? Math.min(Number(pass.endFrame), longest - 1) : longest - 1;
  const usableY = heightReader(analysis);
  const [low, high] = heightExtent(usableY, parts, first, last);
  const span = low <= high ? high - low : 0;

  let rows: ChartRow[] = [];
  for (let frame = first; frame <= last; frame++) {
    const row: ChartRow = { frame: frame - first + videoFrameOffset };
    for (const part of parts) {
      const y = usableY(part, frame);
      if (y !== null) row[part] = span === 0 ? 0 : y - low;
    }
    rows.push(row);
  }
  for (const part of parts) trimFlatEnds(rows, part);
  dropEdgeOutliers(rows, parts);
  rows = trimEmptyEnds(rows, parts);
  const pad = padOf(span);
  return { rows, fallback: [-pad, span + pad] };
}

/**
 * The body-parts value axis over the shown series, padded by 5 % and at least 1. It starts at the
 * lowest shown value, below 0 too, so that no line falls under the plot.
 */
export function bodyPartDomain(
  rows: readonly ChartRow[],
  shown: ReadonlySet<string>,
  fallback: [number, number] | null,
): [number, number] | null {
  const range = valueRange(rows, [...shown]);
  if (!range) return fallback;
  const pad = padOf(range[1] - range[0]);
  return [range[0] - pad, range[1] + pad];
}

/** The rows of one pass's back-curve chart. */
export function backCurveRows(
  analysis: BodyInput,
  pass: Pass | null | undefined,
  videoFrameOffset = 0,
): BuiltRows {
  try {
    const stored = analysis.chartData?.[String(passIndexOf(analysis.passes, pass))]?.backCurve;
    if (Array.isArray(stored) && stored.length > 0) {
      const rows = stored.map((row) => ({ ...row, frame: Number(row.frame) + videoFrameOffset }) as ChartRow);
      const range = valueRange(rows, ['backCurve']);
      return { rows, fallback: range ? widened(range[0], range[1], 2) : null };
    }
    const tracks = analysis.stabilizedBodyPartsData;
    const parts = ['wither', 'back', 'croup'];
    if (!tracks || parts.some((part) => !Array.isArray(tracks[part]))) return { rows: [], fallback: null };
    const first = pass ? Number(pass.startFrame ?? 0) : 0;
    const shortest = Math.min(...parts.map((part) => listOf(tracks[part]).length));
    const last = pass ? Math.min(Number(pass.endFrame), shortest - 1) : shortest - 1;
    const masks = positionOutlierMasks(tracks, parts);
    let low = Infinity;
    let high = -Infinity;
    const rows: ChartRow[] = [];
    for (let frame = first; frame <= last; frame++) {
      const row: ChartRow = { frame: frame - first + videoFrameOffset };
      const [wither, back, croup] = parts.map((part) => listOf(tracks[part])[frame]);
      if (wither && back && croup && isFrameUsable(analysis.bodyPartLikelihoods, masks, parts, frame)) {
        const angle = jointAngle(wither, back, croup);
        if (isFiniteNumber(angle)) {
          row.backCurve = roundHalfUp(angle, 2);
          low = Math.min(low, angle);
          high = Math.max(high, angle);
        }
      }
      rows.push(row);
    }
    return {
      rows: trimEmptyEnds(rows, ['backCurve']),
      fallback: low <= high ? widened(low, high, 2) : null,
    };
  } catch (error) {
    console.error('Error processing back curve data:', error);
    return { rows: [], fallback: null };
  }
}

/** The pass's frames on the video's axis for the strip: P0 to the pass's end, else the frame count. */
export function passRangeOf(analysis: BodyInput, pass: Pass | null | undefined): Pass {
  return pass
    ? { startFrame: Number(pass.startFrame ?? 0), endFrame: Number(pass.endFrame ?? 0) }
    : { startFrame: 0, endFrame: Number(analysis.frameCount ?? 0) };
}
