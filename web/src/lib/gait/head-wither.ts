// The head–withers angle and its left-right asymmetry while each front foot is on the ground. A
// horse that feels one front leg carries its head higher while that leg bears weight.

import {
  extent,
  isFiniteNumber,
  listOf,
  mean,
  median,
  nearestRankPercentile,
  populationStdDev,
  roundHalfUp,
} from './math';
import { passFrameMapper } from './passes';
import { isTrackedPoint, isUnlikely } from './tracking';
import { headWitherSeverity } from './thresholds';
import type {
  BodyPartLikelihoods,
  BodyPartTracks,
  ChartData,
  Pass,
  Point,
  Severity,
  Side,
  StanceSwingPhases,
} from './types';

export interface AngleSample {
  /** Frame on the axis of all passes laid end to end. */
  frame: number;
  /** Degrees. */
  angle: number;
}

export interface HeadWitherInput {
  stabilizedBodyPartsData?: BodyPartTracks | null;
  bodyPartLikelihoods?: BodyPartLikelihoods | null;
  chartData?: ChartData | null;
  stanceSwingPhases?: StanceSwingPhases | null;
  passes?: readonly Pass[] | null;
}

export interface HeadWitherAsymmetry {
  leftStanceMean: number | null;
  rightStanceMean: number | null;
  /** |right − left| of the stance means, degrees. */
  asymmetry: number | null;
  /** The angle's range over a stride, degrees. */
  strideRange: number | null;
  /** The asymmetry in percent of the stride range. */
  rangePct: number | null;
  severity: Severity;
  /** The side whose stance mean is higher. */
  higherSide: Side | null;
}

export interface AngleStats {
  mean: number;
  median: number;
  min: number;
  max: number;
  stdDev: number;
}

function seriesFromChartData(
  chartData: ChartData | null | undefined,
  passes: readonly Pass[],
): AngleSample[] {
  const series: AngleSample[] = [];
  let offset = 0;
  for (let k = 0; k < Math.max(1, passes.length); k++) {
    for (const entry of listOf(chartData?.[String(k)]?.headWitherAngles)) {
      if (isFiniteNumber(entry?.frame) && isFiniteNumber(entry.angle)) {
        series.push({ frame: entry.frame + offset, angle: entry.angle });
      }
    }
    const pass = passes[k];
    const start = isFiniteNumber(pass?.startFrame) ? pass.startFrame : 0;
    const end = isFiniteNumber(pass?.endFrame) ? pass.endFrame : start;
    offset += end - start + 1;
  }
  return series;
}

function seriesFromPositions(
  tracks: BodyPartTracks | null | undefined,
  likelihoods: BodyPartLikelihoods | null | undefined,
  passes: readonly Pass[],
): AngleSample[] {
  const head = listOf(tracks?.head);
  const wither = listOf(tracks?.wither);
  const mapFrame = passFrameMapper(passes);
  const series: AngleSample[] = [];
  for (let i = 0; i < Math.min(head.length, wither.length); i++) {
    const frame = mapFrame(i);
    if (frame === null) continue;
    if (isUnlikely(likelihoods?.head, i) || isUnlikely(likelihoods?.wither, i)) continue;
    const h = head[i];
    const w = wither[i];
    if (!isTrackedPoint(h) || !isTrackedPoint(w)) continue;
    const dx = Math.abs(h.x - w.x);
    // y grows upwards here: a positive dy means the head is above the withers.
    const dy = h.y - w.y;
    if (dx < 1e-6 && Math.abs(dy) < 1e-6) continue;
    series.push({ frame, angle: roundHalfUp((Math.atan2(dy, dx) * 180) / Math.PI, 2) });
  }
  return series;
}

/**
 * The head–withers angle per frame on the concatenated pass axis: the backend's chart series when
 * any pass has one, else computed from the stabilised head and withers positions.
 */
export function headWitherAngleSeries(
  stabilizedBodyPartsData: BodyPartTracks | null | undefined,
  bodyPartLikelihoods: BodyPartLikelihoods | null | undefined,
  chartData: ChartData | null | undefined,
  passes: readonly Pass[] | null | undefined,
): AngleSample[] {
  const list = listOf(passes);
  const fromCharts = seriesFromChartData(chartData, list);
  return fromCharts.length > 0
    ? fromCharts
    : seriesFromPositions(stabilizedBodyPartsData, bodyPartLikelihoods, list);
}

/**
 * Indices of a foot track where the foot is low, taken as on the ground when no stance phases are
 * given: its smoothed height in the lowest 35 % of the local range. Entries without a position
 * take no part and are never low.
 */
export function footLowFrames(track: readonly (Point | null | undefined)[] | null | undefined): Set<number> {
  const low = new Set<number>();
  const entries = listOf(track);
  if (entries.length < 10) return low;
  const heights = entries.map((point) => (point && isFiniteNumber(point.y) ? point.y : null));
  const smoothed = heights.map((_, i) => {
    let sum = 0;
    let count = 0;
    for (let j = Math.max(0, i - 2); j <= Math.min(heights.length - 1, i + 2); j++) {
      const height = heights[j];
      if (height === null || height === undefined) continue;
      sum += height;
      count++;
    }
    return heights[i] === null || count === 0 ? null : sum / count;
  });
  const half = Math.floor(Math.max(30, Math.floor(entries.length / 4)) / 2);
  smoothed.forEach((value, i) => {
    if (value === null) return;
    let lo = Infinity;
    let hi = -Infinity;
    for (let j = Math.max(0, i - half); j <= Math.min(smoothed.length - 1, i + half); j++) {
      const other = smoothed[j];
      if (other === null || other === undefined) continue;
      lo = Math.min(lo, other);
      hi = Math.max(hi, other);
    }
    if (hi - lo >= 1 && value <= lo + 0.35 * (hi - lo)) low.add(i);
  });
  return low;
}

function mappedStanceFrames(
  phases: StanceSwingPhases | null | undefined,
  leg: 'leftFront' | 'rightFront',
  track: readonly (Point | null | undefined)[] | null | undefined,
  mapFrame: (frame: number) => number | null,
): Set<number> {
  const frames = new Set<number>();
  const add = (frame: number): void => {
    const mapped = mapFrame(frame);
    if (mapped !== null) frames.add(mapped);
  };
  const legPhases = phases?.[leg];
  if (Array.isArray(legPhases)) {
    for (const phase of legPhases) {
      if (phase?.type !== 'stance' || !isFiniteNumber(phase.start) || !isFiniteNumber(phase.end)) continue;
      for (let frame = phase.start; frame <= phase.end; frame++) add(frame);
    }
  } else {
    for (const index of footLowFrames(track)) add(index);
  }
  return frames;
}

/** The frames (on the concatenated pass axis) in which each front foot is on the ground. */
export function frontStanceFrames(input: HeadWitherInput): { left: Set<number>; right: Set<number> } {
  const mapFrame = passFrameMapper(input.passes);
  const tracks = input.stabilizedBodyPartsData;
  return {
    left: mappedStanceFrames(input.stanceSwingPhases, 'leftFront', tracks?.leftfrontfoot, mapFrame),
    right: mappedStanceFrames(input.stanceSwingPhases, 'rightFront', tracks?.rightfrontfoot, mapFrame),
  };
}

function meanOver(series: readonly AngleSample[], only: Set<number>, not: Set<number>): number | null {
  const angles = series.filter((s) => only.has(s.frame) && !not.has(s.frame)).map((s) => s.angle);
  return angles.length > 0 ? mean(angles) : null;
}

// The angle's range within a stride: the median over the strides between consecutive left front
// stances, or the 5th to 95th percentile spread of the whole series when too few strides are usable.
function strideRange(series: readonly AngleSample[], input: HeadWitherInput): number | null {
  const mapFrame = passFrameMapper(input.passes);
  const starts = listOf(input.stanceSwingPhases?.leftFront)
    .filter((phase) => phase?.type === 'stance' && isFiniteNumber(phase.start))
    .map((phase) => mapFrame(phase.start!))
    .filter((frame): frame is number => frame !== null)
    .sort((a, b) => a - b);
  const ranges: number[] = [];
  for (let i = 0; i + 1 < starts.length; i++) {
    const angles = series
      .filter((s) => s.frame >= starts[i]! && s.frame < starts[i + 1]!)
      .map((s) => s.angle);
    if (angles.length >= 5) {
      const [lo, hi] = extent(angles);
      ranges.push(hi - lo);
    }
  }
  if (ranges.length >= 2) return median(ranges);
  if (series.length >= 10) {
    const sorted = series.map((s) => s.angle).sort((a, b) => a - b);
    return nearestRankPercentile(sorted, 95) - nearestRankPercentile(sorted, 5);
  }
  return null;
}

export function headWitherAsymmetry(input: HeadWitherInput): HeadWitherAsymmetry {
  const series = headWitherAngleSeries(
    input.stabilizedBodyPartsData,
    input.bodyPartLikelihoods,
    input.chartData,
    input.passes,
  );
  const { left, right } = frontStanceFrames(input);
  const leftStanceMean = meanOver(series, left, right);
  const rightStanceMean = meanOver(series, right, left);
  const range = strideRange(series, input);
  const asymmetry =
    leftStanceMean !== null && rightStanceMean !== null ? Math.abs(rightStanceMean - leftStanceMean) : null;
  const rangePct = asymmetry !== null && range !== null && range > 0 ? (asymmetry / range) * 100 : null;
  let higherSide: Side | null = null;
  if (leftStanceMean !== null && rightStanceMean !== null) {
    if (rightStanceMean > leftStanceMean) higherSide = 'right';
    else if (rightStanceMean < leftStanceMean) higherSide = 'left';
  }
  return {
    leftStanceMean,
    rightStanceMean,
    asymmetry,
    strideRange: range,
    rangePct,
    severity: headWitherSeverity(rangePct),
    higherSide,
  };
}

/** Mean, median and population standard deviation to two decimals, min and max as they are. */
export function angleStats(series: readonly AngleSample[] | null | undefined): AngleStats | null {
  const angles = listOf(series).map((s) => s.angle);
  if (angles.length === 0) return null;
  const [min, max] = extent(angles);
  return {
    mean: roundHalfUp(mean(angles), 2),
    median: roundHalfUp(median(angles), 2),
    min,
    max,
    stdDev: roundHalfUp(populationStdDev(angles), 2),
  };
}
