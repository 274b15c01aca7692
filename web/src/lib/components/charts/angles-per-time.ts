// The joint angles over time chart: which joints it draws for the side facing the camera, and the
// rows it plots. The rows are the backend's precomputed angles when it wrote them, else they are
// measured here from the stabilised positions, with implausible points and angles left out.

import {
  isFrameUsable,
  isPlausibleJointAngle,
  jointAngle,
  orientedJointAngle,
  positionOutlierMasks,
} from '$lib/gait/joint-geometry';
import { isFiniteNumber, listOf, roundHalfUp } from '$lib/gait/math';
import type { GaitAnalysis, Pass } from '$lib/gait/types';
import { passIndexOf, type ChartRow } from './bobbing-chart';

export type Side = 'left' | 'right';

interface Joint {
  key: string;
  /** The three points; the angle is at the middle one. */
  points: (side: Side) => [string, string, string];
  fetlock: boolean;
}

const sideJoint = (key: string, a: string, b: string, c: string): Joint => ({
  key,
  points: (side) => [`${side}${a}`, `${side}${b}`, `${side}${c}`],
  fetlock: false,
});
const fetlock = (key: string, a: string, b: string, c: string): Joint => ({
  key,
  points: () => [a, b, c],
  fetlock: true,
});

export const ANGLE_JOINTS: readonly Joint[] = [
  sideJoint('shoulder', 'midshoulder', 'shoulder', 'elbow'),
  sideJoint('elbow', 'shoulder', 'elbow', 'knee'),
  sideJoint('carpus', 'elbow', 'knee', 'frontfetlock'),
  sideJoint('hip', 'ischium', 'hip', 'stifle'),
  sideJoint('stifle', 'hip', 'stifle', 'hock'),
  sideJoint('hock', 'stifle', 'hock', 'hindfetlock'),
  fetlock('rightFrontFetlock', 'rightknee', 'rightfrontfetlock', 'rightfrontfoot'),
  fetlock('leftFrontFetlock', 'leftknee', 'leftfrontfetlock', 'leftfrontfoot'),
  fetlock('rightHindFetlock', 'righthock', 'righthindfetlock', 'righthindfoot'),
  fetlock('leftHindFetlock', 'lefthock', 'lefthindfetlock', 'lefthindfoot'),
];

const COLOURS: Record<string, Record<Side, string>> = {
  shoulder: { right: '#2ec4a6', left: '#e07530' },
  elbow: { right: '#4df3ce', left: '#ff964f' },
  carpus: { right: '#85f7de', left: '#ffb57a' },
  hip: { right: '#88d468', left: '#cc0000' },
  stifle: { right: '#b2f396', left: '#ff0000' },
  hock: { right: '#d0f9b8', left: '#ff4d4d' },
  rightFrontFetlock: { right: '#4df3ce', left: '#4df3ce' },
  leftFrontFetlock: { right: '#ff964f', left: '#ff964f' },
  rightHindFetlock: { right: '#b2f396', left: '#b2f396' },
  leftHindFetlock: { right: '#ff0000', left: '#ff0000' },
};

export interface AngleSeries {
  key: string;
  labelKey: string;
  color: string;
}

/** The ten series in legend order, coloured for the side shown. */
export function angleSeries(side: Side): AngleSeries[] {
  return ANGLE_JOINTS.map(({ key }) => ({
    key,
    labelKey: `analysisComponents.anglesPerTime.labels.${key}`,
    color: COLOURS[key]![side],
  }));
}

/** The pass's own direction, else the analysis's; the side facing the camera follows from it. */
export function effectiveDirection(
  pass: Pass | null | undefined,
  direction: string | null | undefined,
): string {
  return pass?.direction || direction || 'left_to_right';
}

export const sideShown = (direction: string): Side => (direction === 'right_to_left' ? 'left' : 'right');

/** A value range widened by 5 % of its width, and at least by the given minimum, on both sides. */
export function widened(low: number, high: number, minimum: number): [number, number] {
  const pad = Math.max((high - low) * 0.05, minimum);
  return [low - pad, high + pad];
}

/** The lowest and highest value of the keys over the rows; null without any. */
export function valueRange(rows: readonly ChartRow[], keys: readonly string[]): [number, number] | null {
  let low = Infinity;
  let high = -Infinity;
  for (const row of rows) {
    for (const key of keys) {
      const value = row[key];
      if (!isFiniteNumber(value)) continue;
      low = Math.min(low, value);
      high = Math.max(high, value);
    }
  }
  return low <= high ? [low, high] : null;
}

/** The value axis: the shown series widened by 5 % and at least 2°, else the stored range. */
export function angleDomain(
  rows: readonly ChartRow[],
  shown: ReadonlySet<string>,
  fallback: [number, number] | null,
): [number, number] | null {
  const range = valueRange(rows, [...shown]);
  return range ? widened(range[0], range[1], 2) : fallback;
}

/** Drops the rows before the first and after the last row that holds any of the keys. */
export function trimEmptyEnds(rows: ChartRow[], keys: readonly string[]): ChartRow[] {
  const hasValue = (row: ChartRow) => keys.some((key) => row[key] !== undefined);
  const start = rows.findIndex(hasValue);
  return start < 0 ? [] : rows.slice(start, rows.findLastIndex(hasValue) + 1);
}

/**
 * Deletes the values at each end of a series that lie far outside its middle half: the band is the
 * middle rows' range widened by half its width on both sides, and the walk from each end stops at
 * the first value inside it. Too few rows say too little about the band, so fewer than 30 are left
 * alone.
 */
export function dropEdgeOutliers(rows: ChartRow[], keys: readonly string[]): void {
  const n = rows.length;
  if (n < 30) return;
  const from = Math.floor(0.25 * n);
  const to = Math.floor(0.75 * n);
  for (const key of keys) {
    const middle = rows
      .slice(from, to)
      .map((row) => row[key])
      .filter(isFiniteNumber);
    if (middle.length === 0) continue;
    const low = Math.min(...middle);
    const high = Math.max(...middle);
    const half = (high - low) / 2;
    const inside = (value: number) => value >= low - half && value <= high + half;
    const walk = (index: number) => {
      const value = rows[index]![key];
      if (!isFiniteNumber(value)) return true;
      if (inside(value)) return false;
      delete rows[index]![key];
      return true;
    };
    for (let index = 0; index < from && walk(index); index++);
    for (let index = n - 1; index >= to && walk(index); index--);
  }
}

export type AnglesInput = Pick<
  GaitAnalysis,
  'passes' | 'chartData' | 'stabilizedBodyPartsData' | 'bodyPartLikelihoods' | 'frameCount'
>;

export interface AngleRows {
  rows: ChartRow[];
  fallback: [number, number] | null;
  /** The pass's frames on the video's axis, for the stance and swing strip. */
  passRange: { startFrame: number; endFrame: number };
}

const KEYS = ANGLE_JOINTS.map((joint) => joint.key);

/** The rows of one pass's chart. Missing data leaves the chart empty and says why on the console. */
export function angleRows(
  analysis: AnglesInput,
  pass: Pass | null | undefined,
  direction: string,
  videoFrameOffset = 0,
): AngleRows {
  const first = pass ? Number(pass.startFrame ?? 0) : 0;
  const last = pass ? Number(pass.endFrame ?? 0) : Number(analysis.frameCount ?? 0);
  const result: AngleRows = { rows: [], fallback: null, passRange: { startFrame: first, endFrame: last } };
  try {
    const stored = analysis.chartData?.[String(passIndexOf(analysis.passes, pass))]?.angles;
    if (Array.isArray(stored) && stored.length > 0) {
      result.rows = stored.map((row) => ({ ...row, frame: Number(row.frame) + videoFrameOffset }));
      const range = valueRange(result.rows, KEYS);
      result.fallback = range ? widened(range[0], range[1], 2) : null;
      return result;
    }
    const tracks = analysis.stabilizedBodyPartsData;
    if (!tracks) {
      console.warn('No body parts data available for angles chart');
      return result;
    }
    const measured = measuredRows(analysis, pass, direction, videoFrameOffset, first);
    result.rows = measured.rows;
    result.fallback = measured.range;
    dropEdgeOutliers(result.rows, KEYS);
  } catch (error) {
    console.error('Error processing angle data:', error);
  }
  return result;
}

function measuredRows(
  analysis: AnglesInput,
  pass: Pass | null | undefined,
  direction: string,
  videoFrameOffset: number,
  first: number,
): { rows: ChartRow[]; range: [number, number] | null } {
  const tracks = analysis.stabilizedBodyPartsData ?? {};
  const side = sideShown(direction);
  const joints = ANGLE_JOINTS.map((joint) => ({ ...joint, parts: joint.points(side) }));
  const longest = Math.max(0, ...Object.values(tracks).map((list) => listOf(list).length));
  const last = pass ? Math.min(Number(pass.endFrame), longest - 1) : longest - 1;
  const masks = positionOutlierMasks(tracks, [...new Set(joints.flatMap((joint) => joint.parts))]);
  const asMeasured = direction !== 'right_to_left';

  let low = Infinity;
  let high = -Infinity;
  const rows: ChartRow[] = [];
  for (let frame = first; frame <= last; frame++) {
    const row: ChartRow = { frame: frame - first + videoFrameOffset };
    for (const joint of joints) {
      const points = joint.parts.map((part) => listOf(tracks[part])[frame]);
      const [a, b, c] = points;
      if (!a || !b || !c || !isFrameUsable(analysis.bodyPartLikelihoods, masks, joint.parts, frame)) continue;
      const angle = joint.fetlock ? orientedJointAngle(a, b, c, asMeasured) : jointAngle(a, b, c);
      if (!isFiniteNumber(angle) || !isPlausibleJointAngle(joint.key, angle)) continue;
      row[joint.key] = roundHalfUp(angle, 2);
      low = Math.min(low, angle);
      high = Math.max(high, angle);
    }
    rows.push(row);
  }
  return { rows: trimEmptyEnds(rows, KEYS), range: low <= high ? widened(low, high, 2) : null };
}
