// The numbers of the angle summary cards: the step opening of each leg, left against right per
// pair, and every joint's most open and most folded angle beside the usual spread.

import type {
  JointComparison,
  JointAngleValues,
  MetricComparison,
  SideValue,
} from '$lib/gait/joint-comparison';
import type { JointMetric, JointName } from '$lib/gait/joints';
import { isFiniteNumber, listOf, mean, roundHalfUp } from '$lib/gait/math';
import { meanMaxAngle, type PairReach } from '$lib/gait/reach';
import type { GaitAnalysis, LegKey, OpeningStep, Pair, Severity, Side } from '$lib/gait/types';

const stepsOf = (analysis: GaitAnalysis, leg: LegKey): readonly (OpeningStep | null)[] | null | undefined => {
  switch (leg) {
    case 'leftFront':
      return analysis.frontLegAngles?.leftFrontFoot;
    case 'rightFront':
      return analysis.frontLegAngles?.rightFrontFoot;
    case 'leftHind':
      return analysis.rearLegAngles?.leftHindFoot;
    case 'rightHind':
      return analysis.rearLegAngles?.rightHindFoot;
  }
};

export const PAIR_LEGS: Record<Pair, { left: LegKey; right: LegKey }> = {
  front: { left: 'leftFront', right: 'rightFront' },
  hind: { left: 'leftHind', right: 'rightHind' },
};

/** |left − right| to one decimal, when both exist. */
export function pairDifference(
  left: number | null | undefined,
  right: number | null | undefined,
): number | null {
  return isFiniteNumber(left) && isFiniteNumber(right) ? roundHalfUp(Math.abs(left - right), 1) : null;
}

export interface OpeningPair {
  left: number | null;
  right: number | null;
  diff: number | null;
  /** The leg to watch: the opening's side unless the opening does not count. */
  watch: Side | null;
  /** The level of the difference tile; null gives the muted border. */
  severity: Severity | null;
  capped: boolean;
}

/** One pair's tiles of the step opening card. */
export function openingPair(analysis: GaitAnalysis, pair: Pair, reach: PairReach): OpeningPair {
  const left = meanMaxAngle(stepsOf(analysis, PAIR_LEGS[pair].left));
  const right = meanMaxAngle(stepsOf(analysis, PAIR_LEGS[pair].right));
  return {
    left,
    right,
    diff: pairDifference(left, right),
    watch: reach.openingCounted === 'none' ? null : (reach.opening?.side ?? null),
    severity: reach.opening ? reach.openingCounted : null,
    capped: reach.openingCapped,
  };
}

export interface LegStats {
  mean: number;
  rom: number;
  count: number;
}

/** Mean and range of motion of one leg's openings, to one decimal; null without a number. */
export function legStats(steps: readonly (OpeningStep | null)[] | null | undefined): LegStats | null {
  const values = listOf(steps)
    .map((step) => step?.maxAngle)
    .filter(isFiniteNumber);
  if (values.length === 0) return null;
  return {
    mean: roundHalfUp(mean(values), 1),
    rom: roundHalfUp(Math.max(...values) - Math.min(...values), 1),
    count: values.length,
  };
}

export interface ComparisonPair {
  pair: Pair;
  left: LegStats | null;
  right: LegStats | null;
  diff: number | null;
  /** More than a degree apart. */
  asymmetric: boolean;
  /** The backend named this pair, or it is asymmetric. */
  highlighted: boolean;
}

const ANOMALY_OF: Record<Pair, string> = {
  front: 'front_leg_angle_asymmetry',
  hind: 'rear_leg_angle_asymmetry',
};

/** The pairs of the symmetry table that have at least one leg measured. */
export function comparisonPairs(analysis: GaitAnalysis): ComparisonPair[] {
  const types = new Set(listOf(analysis.anomalies).map((anomaly) => anomaly?.anomalyType));
  return (['front', 'hind'] as const)
    .map((pair) => {
      const left = legStats(stepsOf(analysis, PAIR_LEGS[pair].left));
      const right = legStats(stepsOf(analysis, PAIR_LEGS[pair].right));
      const diff = pairDifference(left?.mean, right?.mean);
      const asymmetric = diff !== null && diff > 1;
      return { pair, left, right, diff, asymmetric, highlighted: types.has(ANOMALY_OF[pair]) || asymmetric };
    })
    .filter((entry) => entry.left !== null || entry.right !== null);
}

/** The joints of the summary, the key joints first. */
export const SUMMARY_JOINTS: readonly { joint: JointName; labelKey: string; key: boolean }[] = [
  { joint: 'FrontFetlock', labelKey: 'fetlockFront', key: true },
  { joint: 'HindFetlock', labelKey: 'fetlockHind', key: true },
  { joint: 'Shoulder', labelKey: 'shoulder', key: false },
  { joint: 'Elbow', labelKey: 'elbow', key: false },
  { joint: 'Carpus', labelKey: 'carpus', key: false },
  { joint: 'Hip', labelKey: 'hip', key: false },
  { joint: 'Stifle', labelKey: 'stifle', key: false },
  { joint: 'Hock', labelKey: 'hock', key: false },
];

export interface JointRow {
  metric: JointMetric;
  /** The calibrated comparison, when the horse was filmed both ways. */
  entry: MetricComparison | null;
  left: number | null;
  right: number | null;
  /** The middle cell: the comparison's |diff|, else the plain difference of the fallback values. */
  diff: number | null;
  /** Whether both sides of the fallback count a complete step. */
  bothSides: boolean;
}

/** Whether the summary has anything to show. */
export function hasJointSummary(comparison: JointComparison, values: JointAngleValues): boolean {
  return (
    comparison.items.length > 0 ||
    SUMMARY_JOINTS.some(
      ({ joint }) => values[joint].open.left.steps > 0 || values[joint].open.right.steps > 0,
    )
  );
}

/** A joint's three rows: the comparison where there is one, else the uncompared side values. */
export function jointRows(
  joint: JointName,
  comparison: JointComparison,
  values: JointAngleValues,
): JointRow[] {
  const item = comparison.items.find((candidate) => candidate.joint === joint);
  return (['open', 'closed', 'range'] as const).map((metric) => {
    const entry = item?.metrics[metric] ?? null;
    const fallback: { left: SideValue; right: SideValue } = values[joint][metric];
    return {
      metric,
      entry,
      left: entry ? entry.left : fallback.left.value,
      right: entry ? entry.right : fallback.right.value,
      diff: entry
        ? roundHalfUp(Math.abs(entry.diff), 1)
        : pairDifference(fallback.left.value, fallback.right.value),
      bothSides: fallback.left.steps > 0 && fallback.right.steps > 0,
    };
  });
}
