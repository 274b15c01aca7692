// Leg reach: how far each leg of a pair swings (retraction of the front legs, protraction of the
// hind legs) and opens per step, left against right. A horse shortens the step of a leg it spares.

import { severityRank, SEVERITY_RANK, worstSeverity } from './levels';
import { isFiniteNumber, listOf, mean, roundHalfUp } from './math';
import { limbAngleSeverity } from './thresholds';
import type { GaitAnalysis, OpeningStep, Pair, Severity, Side, SwingStep } from './types';

export interface LimbSwingRecord {
  metric: 'retraction' | 'protraction';
  /** Mean of the metric, degrees, one decimal. */
  left: number;
  right: number;
  /** |left − right| of the unrounded means, one decimal. */
  diff: number;
  severity: Severity;
  /** The side with the smaller mean; null when even. */
  side: Side | null;
  /** Means of the other swing metric over the same steps, one decimal. */
  otherLeft: number | null;
  otherRight: number | null;
  leftSteps: number[];
  rightSteps: number[];
}

export interface LimbSwingAsymmetry {
  front: LimbSwingRecord | null;
  hind: LimbSwingRecord | null;
}

export interface OpeningRecord {
  /** Mean step opening, degrees, one decimal. */
  left: number;
  right: number;
  diff: number;
  severity: Severity;
  side: Side | null;
}

export interface PairReach {
  severity: Severity;
  side: Side | null;
  legs: Record<Side, Severity>;
  measured: boolean;
  swing: LimbSwingRecord | null;
  opening: OpeningRecord | null;
  openingCounted: Severity;
  openingCapped: boolean;
  conflicting: boolean;
}

export interface LegReachSummary {
  frontShorterSide: Side | null;
  hindShorterSide: Side | null;
  frontMeasured: boolean;
  hindMeasured: boolean;
  frontLegs: Record<Side, Severity>;
  hindLegs: Record<Side, Severity>;
  frontAffected: boolean;
  hindAffected: boolean;
  frontDiff: number | null;
  hindDiff: number | null;
  maxDiff: number | null;
  frontSeverity: Severity;
  hindSeverity: Severity;
}

function smallerSide(left: number, right: number): Side | null {
  return left < right ? 'left' : right < left ? 'right' : null;
}

function swingRecord(
  leftSteps: unknown,
  rightSteps: unknown,
  metric: 'retraction' | 'protraction',
  other: 'retraction' | 'protraction',
): LimbSwingRecord | null {
  const usable = (steps: unknown): SwingStep[] =>
    (listOf(steps) as readonly (SwingStep | null)[]).filter((step): step is SwingStep =>
      isFiniteNumber(step?.[metric]),
    );
  const left = usable(leftSteps);
  const right = usable(rightSteps);
  if (left.length < 2 || right.length < 2) return null;
  const leftValues = left.map((step) => step[metric]!);
  const rightValues = right.map((step) => step[metric]!);
  const leftMean = mean(leftValues);
  const rightMean = mean(rightValues);
  const severity = limbAngleSeverity(Math.abs(leftMean - rightMean));
  const otherMean = (steps: SwingStep[]): number | null => {
    const values = steps.map((step) => step[other]).filter(isFiniteNumber);
    return values.length > 0 ? roundHalfUp(mean(values), 1) : null;
  };
  return {
    metric,
    left: roundHalfUp(leftMean, 1),
    right: roundHalfUp(rightMean, 1),
    diff: roundHalfUp(Math.abs(leftMean - rightMean), 1),
    severity,
    side: severity === 'none' ? null : smallerSide(leftMean, rightMean),
    otherLeft: otherMean(left),
    otherRight: otherMean(right),
    leftSteps: leftValues,
    rightSteps: rightValues,
  };
}

/** The swing asymmetry of the front and hind pairs; null without swing data for either. */
export function limbSwingAsymmetry(analysis: GaitAnalysis | null | undefined): LimbSwingAsymmetry | null {
  const swing = analysis?.limbSwing;
  if (!swing || typeof swing !== 'object') return null;
  const front = swingRecord(swing.leftFront, swing.rightFront, 'retraction', 'protraction');
  const hind = swingRecord(swing.leftHind, swing.rightHind, 'protraction', 'retraction');
  return front || hind ? { front, hind } : null;
}

/** The mean step opening of a list of steps, degrees, one decimal; null without values. */
export function meanMaxAngle(steps: readonly (OpeningStep | null)[] | null | undefined): number | null {
  const values = listOf(steps)
    .map((step) => step?.maxAngle)
    .filter(isFiniteNumber);
  return values.length > 0 ? roundHalfUp(mean(values), 1) : null;
}

function openingRecord(analysis: GaitAnalysis | null | undefined, pair: Pair): OpeningRecord | null {
  const [leftSteps, rightSteps] =
    pair === 'front'
      ? [analysis?.frontLegAngles?.leftFrontFoot, analysis?.frontLegAngles?.rightFrontFoot]
      : [analysis?.rearLegAngles?.leftHindFoot, analysis?.rearLegAngles?.rightHindFoot];
  const left = meanMaxAngle(leftSteps);
  const right = meanMaxAngle(rightSteps);
  if (left === null || right === null) return null;
  const diff = roundHalfUp(Math.abs(left - right), 1);
  // The level judges the difference as shown, in whole tenths: the two means are already rounded,
  // and their raw difference (4.6 − 1.6 = 2.9999…) would grade a shown "3.0" as even.
  return { left, right, diff, severity: limbAngleSeverity(diff), side: smallerSide(left, right) };
}

/**
 * The reach finding of one pair: the swing level on the side that swings less, and the step
 * opening counted beside it (at most `moderate` when it points to the other side).
 */
export function pairReach(analysis: GaitAnalysis | null | undefined, pair: Pair): PairReach {
  const opening = openingRecord(analysis, pair);
  const swing = limbSwingAsymmetry(analysis)?.[pair] ?? null;
  const legs: Record<Side, Severity> = { left: 'none', right: 'none' };
  const swingSide = swing && swing.severity !== 'none' ? smallerSide(swing.left, swing.right) : null;
  if (swing && swingSide) legs[swingSide] = swing.severity;

  let counted: Severity = 'none';
  if (opening && opening.severity !== 'none' && opening.side) {
    counted =
      !swing || opening.side === swingSide || severityRank(opening.severity) <= SEVERITY_RANK.moderate
        ? opening.severity
        : 'moderate';
    legs[opening.side] = worstSeverity(legs[opening.side], counted);
  }

  let side = swingSide;
  if (side === null) {
    if (counted !== 'none') side = opening?.side ?? null;
    else if (swing) side = smallerSide(swing.left, swing.right);
    else side = opening?.side ?? null;
  }
  return {
    severity: worstSeverity(legs.left, legs.right),
    side,
    legs,
    measured: swing !== null || opening !== null,
    swing,
    opening,
    openingCounted: counted,
    openingCapped: opening !== null && severityRank(opening.severity) > severityRank(counted),
    conflicting: swingSide !== null && counted !== 'none' && opening?.side !== swingSide,
  };
}

export function legReachSummary(analysis: GaitAnalysis | null | undefined): LegReachSummary {
  const front = pairReach(analysis, 'front');
  const hind = pairReach(analysis, 'hind');
  const diffs = [front.opening?.diff, hind.opening?.diff].filter(isFiniteNumber);
  return {
    frontShorterSide: front.side,
    hindShorterSide: hind.side,
    frontMeasured: front.measured,
    hindMeasured: hind.measured,
    frontLegs: front.legs,
    hindLegs: hind.legs,
    frontAffected: front.severity !== 'none',
    hindAffected: hind.severity !== 'none',
    frontDiff: front.opening?.diff ?? null,
    hindDiff: hind.opening?.diff ?? null,
    maxDiff: diffs.length > 0 ? roundHalfUp(Math.max(...diffs), 1) : null,
    frontSeverity: front.severity,
    hindSeverity: hind.severity,
  };
}
