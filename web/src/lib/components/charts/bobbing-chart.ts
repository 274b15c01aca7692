// The head and croup bobbing charts: which series each draws, and the rows they plot. The rows are
// the backend's precomputed series when it wrote them, else they are made here from the
// stabilised positions, scaled to 0–100 over the pass.

import { isFiniteNumber, listOf } from '$lib/gait/math';
import { isUnlikely } from '$lib/gait/tracking';
import type { GaitAnalysis, Pass } from '$lib/gait/types';
import { LEG_COLORS } from '$lib/pose/legColors';

export interface BobbingSeries {
  key: string;
  labelKey: string;
  color: string;
}

export interface BobbingConfig {
  series: readonly BobbingSeries[];
  rowsKey: 'headBobbingY' | 'croupBobbingY';
  titleKey: string;
  subtitleKey: string;
  descriptionKey: string;
  infoKey: string;
  chartType: 'head-bobbing' | 'croup-bobbing';
  patternPrefix: string;
  messages: { noBodyParts: string; noParts: string; failed: string };
}

export const HEAD_BOBBING_CHART: BobbingConfig = {
  series: [
    { key: 'head', labelKey: 'charts.headBobbing.head', color: '#5e35fe' },
    { key: 'leftfrontfoot', labelKey: 'charts.headBobbing.leftFront', color: LEG_COLORS.leftFront },
    { key: 'rightfrontfoot', labelKey: 'charts.headBobbing.rightFront', color: LEG_COLORS.rightFront },
  ],
  rowsKey: 'headBobbingY',
  titleKey: 'charts.headBobbing.title',
  subtitleKey: 'charts.headBobbing.relativeToWithers',
  descriptionKey: 'charts.headBobbing.description',
  infoKey: 'charts.headBobbing.info',
  chartType: 'head-bobbing',
  patternPrefix: 'hb-swing-',
  messages: {
    noBodyParts: 'No body parts data available for chart',
    noParts: 'No head or front feet data available',
    failed: 'Error processing chart data:',
  },
};

export const CROUP_BOBBING_CHART: BobbingConfig = {
  series: [
    { key: 'croup', labelKey: 'charts.croupBobbing.croup', color: '#1996f3' },
    { key: 'lefthindfoot', labelKey: 'charts.croupBobbing.leftHind', color: LEG_COLORS.leftHind },
    { key: 'righthindfoot', labelKey: 'charts.croupBobbing.rightHind', color: LEG_COLORS.rightHind },
  ],
  rowsKey: 'croupBobbingY',
  titleKey: 'charts.croupBobbing.title',
  subtitleKey: 'charts.croupBobbing.relativeToCroup',
  descriptionKey: 'charts.croupBobbing.description',
  infoKey: 'charts.croupBobbing.info',
  chartType: 'croup-bobbing',
  patternPrefix: 'cb-swing-',
  messages: {
    noBodyParts: 'No body parts data available for croup chart',
    noParts: 'No croup or hind feet data available',
    failed: 'Error processing croup chart data:',
  },
};

/** One plotted frame: `frame` on the chart's axis and a value per series that has one there. */
export type ChartRow = { frame: number } & Record<string, number | undefined>;

export type BobbingInput = Pick<
  GaitAnalysis,
  'passes' | 'chartData' | 'stabilizedBodyPartsData' | 'bodyPartLikelihoods'
>;

/** The inputs of a bobbing chart; `passLabel` is accepted for the pass sections and not shown. */
export interface BobbingChartProps {
  data: { analysis: GaitAnalysis; horse?: unknown };
  currentFrame?: number | null;
  pass?: Pass | null;
  passLabel?: string;
  videoFrameOffset?: number;
}

const FULL_RANGE: [number, number] = [0, 100];
// A change smaller than this between neighbouring frames is noise of a part standing still.
const FLAT_STEP = 0.01;

/** The index of the analysis pass with the same first and last frame; 0 when none matches. */
export function passIndexOf(
  passes: readonly Pass[] | null | undefined,
  pass: Pass | null | undefined,
): number {
  if (!pass) return 0;
  const index = listOf(passes).findIndex(
    (candidate) => candidate?.startFrame === pass.startFrame && candidate?.endFrame === pass.endFrame,
  );
  return Math.max(index, 0);
}

export interface BobbingRows {
  rows: ChartRow[];
  /** The value range to show when no series is shown; null while nothing could be built. */
  fallback: [number, number] | null;
}

const EMPTY: BobbingRows = { rows: [], fallback: null };

/** The rows of one pass's chart. Missing data leaves the chart empty and says why on the console. */
export function bobbingRows(
  analysis: BobbingInput,
  config: BobbingConfig,
  pass: Pass | null | undefined,
  videoFrameOffset = 0,
): BobbingRows {
  try {
    const stored = analysis.chartData?.[String(passIndexOf(analysis.passes, pass))]?.[config.rowsKey];
    if (Array.isArray(stored) && stored.length > 0) {
      const rows = stored.map((row) => ({ ...row, frame: Number(row.frame) + videoFrameOffset }) as ChartRow);
      return { rows, fallback: FULL_RANGE };
    }
    const tracks = analysis.stabilizedBodyPartsData;
    if (!tracks) {
      console.warn(config.messages.noBodyParts);
      return EMPTY;
    }
    const parts = config.series.map((s) => s.key).filter((key) => Array.isArray(tracks[key]));
    if (parts.length === 0) {
      console.warn(config.messages.noParts);
      return EMPTY;
    }
    return { rows: rowsFromPositions(analysis, parts, pass, videoFrameOffset), fallback: FULL_RANGE };
  } catch (error) {
    console.error(config.messages.failed, error);
    return EMPTY;
  }
}

function rowsFromPositions(
  analysis: BobbingInput,
  parts: string[],
  pass: Pass | null | undefined,
  videoFrameOffset: number,
): ChartRow[] {
  const tracks = analysis.stabilizedBodyPartsData ?? {};
  const longest = Math.max(...parts.map((part) => listOf(tracks[part]).length));
  const first = pass ? Number(pass.startFrame ?? 0) : 0;
  const last = pass ? Math.min(Number(pass.endFrame), longest - 1) : longest - 1;

  const usableY = heightReader(analysis);
  const [low, high] = heightExtent(usableY, parts, first, last);
  const span = high - low;

  const rows: ChartRow[] = [];
  for (let frame = first; frame <= last; frame++) {
    const row: ChartRow = { frame: frame - first + videoFrameOffset };
    for (const part of parts) {
      const y = usableY(part, frame);
      if (y !== null) row[part] = span === 0 ? 50 : ((y - low) / span) * 100;
    }
    rows.push(row);
  }
  for (const part of parts) trimFlatEnds(rows, part);

  const hasValue = (row: ChartRow) => parts.some((part) => row[part] !== undefined);
  const start = rows.findIndex(hasValue);
  if (start < 0) return [];
  return rows.slice(start, rows.findLastIndex(hasValue) + 1);
}

// A part that stands still before the horse enters, or after it leaves, draws a flat line that
// hides the movement's scale; only the span between its first and last real change is kept.
export function trimFlatEnds(rows: ChartRow[], part: string): void {
  let firstKept = -1;
  let lastKept = -1;
  for (let index = 1; index < rows.length; index++) {
    const before = rows[index - 1]?.[part];
    const value = rows[index]?.[part];
    if (before === undefined || value === undefined || Math.abs(value - before) <= FLAT_STEP) continue;
    if (firstKept < 0) firstKept = index - 1;
    lastKept = index;
  }
  if (firstKept < 0) return;
  rows.forEach((row, index) => {
    if (index < firstKept || index > lastKept) delete row[part];
  });
}

/** Reads a part's height at a frame; none without a position or with too low a likelihood. */
export function heightReader(
  analysis: Pick<GaitAnalysis, 'stabilizedBodyPartsData' | 'bodyPartLikelihoods'>,
): (part: string, frame: number) => number | null {
  const tracks = analysis.stabilizedBodyPartsData ?? {};
  return (part, frame) => {
    const point = listOf(tracks[part])[frame];
    if (!point || !isFiniteNumber(point.y)) return null;
    return isUnlikely(analysis.bodyPartLikelihoods?.[part], frame) ? null : point.y;
  };
}

/** The lowest and highest usable height of the parts over the frames; [∞, −∞] without any. */
export function heightExtent(
  usableY: (part: string, frame: number) => number | null,
  parts: readonly string[],
  first: number,
  last: number,
): [number, number] {
  let low = Infinity;
  let high = -Infinity;
  for (let frame = first; frame <= last; frame++) {
    for (const part of parts) {
      const y = usableY(part, frame);
      if (y === null) continue;
      low = Math.min(low, y);
      high = Math.max(high, y);
    }
  }
  return [low, high];
}

/** The value axis: the shown series' range widened by a tenth on each side, else the fallback. */
export function valueDomain(
  rows: readonly ChartRow[],
  shown: ReadonlySet<string>,
  fallback: [number, number] | null,
): [number, number] | null {
  const values = rows.flatMap((row) =>
    [...shown].map((key) => row[key]).filter((value): value is number => isFiniteNumber(value)),
  );
  if (values.length === 0) return fallback;
  const low = Math.min(...values);
  const high = Math.max(...values);
  const margin = (high - low) * 0.1;
  return [low - margin, high + margin];
}
