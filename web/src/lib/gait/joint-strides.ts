// Per-stride joint angles: the largest angle, the smallest and their difference within each stride
// of a leg, taken from the per-frame angle rows of the passes.

import { isFetlock, jointChartKey, jointLeg, type JointName } from './joints';
import { extent, isFiniteNumber, listOf } from './math';
import { entriesByVideoFrame, passBounds, type PassBounds } from './passes';
import type { AngleRow, Direction, GaitAnalysis, Phase, Side, StanceSwingPhases } from './types';

export interface AnglePass {
  index: number;
  direction: Direction;
  bounds: PassBounds;
  /** Angle rows keyed by whole-video frame. */
  rows: Map<number, AngleRow>;
}

export interface Stride {
  start: number;
  end: number;
}

export interface StrideMetrics {
  open: number;
  closed: number;
  range: number;
}

/** A side of the horse faces the camera when it moves the other way: the left side going right to left. */
export function nearSideDirection(side: Side): Direction {
  return side === 'left' ? 'right_to_left' : 'left_to_right';
}

function isDirection(value: unknown): value is Direction {
  return value === 'left_to_right' || value === 'right_to_left';
}

/** The passes, in list order, that have a direction and angle rows. */
export function passesWithAngles(analysis: GaitAnalysis | null | undefined): AnglePass[] {
  const found: AnglePass[] = [];
  listOf(analysis?.passes).forEach((pass, index) => {
    const entries = analysis?.chartData?.[String(index)]?.angles;
    if (!isDirection(pass?.direction) || !Array.isArray(entries) || entries.length === 0) return;
    const bounds = passBounds(pass);
    found.push({
      index,
      direction: pass.direction,
      bounds,
      rows: entriesByVideoFrame<AngleRow>(entries, bounds),
    });
  });
  return found;
}

/**
 * The strides of a leg: each stance directly followed, in order of start, by a swing that begins at
 * most 2 frames after the stance ends; a stride runs from the stance's start to the swing's end.
 */
export function legStrides(phases: readonly (Phase | null)[] | null | undefined): Stride[] {
  const sorted = listOf(phases)
    .filter((phase): phase is Phase => isFiniteNumber(phase?.start) && isFiniteNumber(phase.end))
    .sort((a, b) => a.start! - b.start!);
  const strides: Stride[] = [];
  for (let i = 0; i + 1 < sorted.length; i++) {
    const stance = sorted[i]!;
    const swing = sorted[i + 1]!;
    if (stance.type === 'stance' && swing.type === 'swing' && swing.start! - stance.end! <= 2) {
      strides.push({ start: stance.start!, end: swing.end! });
    }
  }
  return strides;
}

/**
 * The metrics of every stride lying wholly inside the pass. A stride needs at least 6 finite
 * angles, and angles in at least 60 % of its frames, to count.
 */
export function strideValues(pass: AnglePass, strides: readonly Stride[], key: string): StrideMetrics[] {
  const metrics: StrideMetrics[] = [];
  for (const { start, end } of strides) {
    if (start < pass.bounds.start || end > pass.bounds.end) continue;
    const angles: number[] = [];
    for (let frame = start; frame <= end; frame++) {
      const angle = pass.rows.get(frame)?.[key];
      if (isFiniteNumber(angle)) angles.push(angle);
    }
    if (angles.length < 6 || angles.length < 0.6 * (end - start + 1)) continue;
    const [closed, open] = extent(angles);
    metrics.push({ open, closed, range: open - closed });
  }
  return metrics;
}

/**
 * The stride metrics of one joint on one side, per pass: a fetlock from every pass (both legs are
 * in view), an upper joint only from the passes that show that side.
 */
export function jointStrideValues(
  passes: readonly AnglePass[],
  phases: StanceSwingPhases | null | undefined,
  joint: JointName,
  side: Side,
): { pass: AnglePass; values: StrideMetrics[] }[] {
  const strides = legStrides(phases?.[jointLeg(joint, side)]);
  const key = jointChartKey(joint, side);
  return passes
    .filter((pass) => isFetlock(joint) || pass.direction === nearSideDirection(side))
    .map((pass) => ({ pass, values: strideValues(pass, strides, key) }));
}
