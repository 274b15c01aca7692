// When each leg is on the ground and in the air, as bars over a chart's frame axis: the phases
// of the whole video cut to the pass and moved onto the chart's axis.

import { isFiniteNumber, listOf } from '$lib/gait/math';
import type { LegKey, Pass, StanceSwingPhases } from '$lib/gait/types';
import { LEG_COLORS } from '$lib/pose/legColors';

export interface StripLeg {
  key: LegKey;
  labelKey: string;
  color: string;
}

/** The legs in drawing order, top row first. */
export const STRIP_LEGS: readonly StripLeg[] = [
  {
    key: 'rightFront',
    labelKey: 'analysisComponents.anglesPerTime.phases.rightFront',
    color: LEG_COLORS.rightFront,
  },
  {
    key: 'leftFront',
    labelKey: 'analysisComponents.anglesPerTime.phases.leftFront',
    color: LEG_COLORS.leftFront,
  },
  {
    key: 'rightHind',
    labelKey: 'analysisComponents.anglesPerTime.phases.rightHind',
    color: LEG_COLORS.rightHind,
  },
  {
    key: 'leftHind',
    labelKey: 'analysisComponents.anglesPerTime.phases.leftHind',
    color: LEG_COLORS.leftHind,
  },
];

export interface PhaseBar {
  start: number;
  end: number;
  type: 'stance' | 'swing';
}

export type PhaseBars = Record<LegKey, PhaseBar[]>;

// Rows of the strip, in drawing units above the plot's top edge.
export const STRIP_ROW_HEIGHT = 8;
export const STRIP_ROW_STEP = 10;
export const STRIP_TOP = 44;

/**
 * The bars of each leg on the chart's axis, limited to the pass and to the rows' frames; a phase
 * that shrinks to nothing gives no bar. Empty while the chart has no rows.
 */
export function phaseBars(
  phases: StanceSwingPhases | null | undefined,
  pass: Pass | null | undefined,
  videoFrameOffset: number,
  rowFrames: readonly number[],
): PhaseBars {
  const bars: PhaseBars = { rightFront: [], leftFront: [], rightHind: [], leftHind: [] };
  if (rowFrames.length === 0) return bars;
  const firstRow = rowFrames[0] ?? 0;
  const lastRow = rowFrames[rowFrames.length - 1] ?? firstRow;
  const passStart = pass ? Number(pass.startFrame ?? 0) : -Infinity;
  const passEnd = pass ? Number(pass.endFrame ?? 0) : Infinity;
  const shift = videoFrameOffset - (pass ? Number(pass.startFrame ?? 0) : 0);

  for (const { key } of STRIP_LEGS) {
    for (const phase of listOf(phases?.[key])) {
      if (!phase || !isFiniteNumber(phase.start) || !isFiniteNumber(phase.end)) continue;
      if (phase.start > passEnd || phase.end < passStart) continue;
      const start = Math.max(Math.max(phase.start, passStart) + shift, firstRow);
      const end = Math.min(Math.min(phase.end, passEnd) + shift, lastRow);
      if (start < end) bars[key].push({ start, end, type: phase.type === 'stance' ? 'stance' : 'swing' });
    }
  }
  return bars;
}

export const hasBars = (bars: PhaseBars): boolean => Object.values(bars).some((list) => list.length > 0);
