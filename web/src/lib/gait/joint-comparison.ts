// The left-right comparison of the joint angles. Each side is seen in the passes that show it, so
// the comparison needs passes in both directions; the calibration removes the offset that the two
// filming directions produce by themselves and says how far a sound horse varies.

import { JOINT_CALIBRATION_BASIS, jointCalibrationRule, type CalibrationValue } from './joint-calibration';
import { jointStrideValues, passesWithAngles, type StrideMetrics } from './joint-strides';
import { isFetlock, JOINT_METRICS, JOINT_NAMES, jointPair, type JointMetric, type JointName } from './joints';
import { mean, median, roundHalfUp, sampleStdDev } from './math';
import type { GaitAnalysis, Pair, Side } from './types';

export interface MetricComparison {
  /** Calibrated means, degrees: each moved by half the offset, so that left − right = `diff`. */
  left: number;
  right: number;
  /** Calibrated left minus right. */
  diff: number;
  /** Raw left minus right. */
  measuredDiff: number;
  /** Standard error of the difference. */
  se: number;
  /** How far the difference usually varies between recordings of a sound horse. */
  usualRange: number;
  beyondUsual: boolean;
  /** The side the difference points to. */
  side: Side;
}

export interface JointComparisonItem {
  joint: JointName;
  pair: Pair;
  metrics: Record<JointMetric, MetricComparison | null>;
  /** The metric that decides, among those beyond the usual range. */
  beyond: JointMetric | null;
  side: Side | null;
}

export interface JointComparison {
  items: JointComparisonItem[];
  anyBeyond: boolean;
  /** False unless the horse was filmed in both directions. */
  reliable: boolean;
  calibration: typeof JOINT_CALIBRATION_BASIS;
}

export interface SideValue {
  /** Calibrated mean, degrees, one decimal. */
  value: number | null;
  /** Number of strides. */
  steps: number;
}

export type JointAngleValues = Record<JointName, Record<JointMetric, { left: SideValue; right: SideValue }>>;

interface Estimate {
  mean: number;
  se: number;
}

const NO_CALIBRATION: CalibrationValue = { offset: 0, sessionSd: 0 };

/**
 * The mean and its standard error after dropping values farther from the median than three scaled
 * median absolute deviations (at least 3 degrees); null with fewer than two values left.
 */
export function robustMean(values: readonly number[]): Estimate | null {
  let kept = values;
  if (values.length >= 3) {
    const centre = median(values);
    const mad = median(values.map((v) => Math.abs(v - centre)));
    const limit = 3 * Math.max(1, 1.4826 * mad);
    kept = values.filter((v) => Math.abs(v - centre) <= limit);
  }
  if (kept.length < 2) return null;
  return { mean: mean(kept), se: sampleStdDev(kept) / Math.sqrt(kept.length) };
}

/** The comparison of one metric from the two side means, the error of their difference and the calibration. */
export function compareMetric(
  joint: JointName,
  metric: JointMetric,
  left: number,
  right: number,
  se: number,
  calibration: CalibrationValue,
): MetricComparison {
  const diff = left - right - calibration.offset;
  const usualRange = 2.5 * Math.sqrt(se ** 2 + calibration.sessionSd ** 2);
  // The smallest angle, and a fetlock's largest one, point to the side with the larger value; every
  // other metric points to the side with the smaller one.
  const largerIsSpared = metric === 'closed' || (metric === 'open' && isFetlock(joint));
  const side: Side = largerIsSpared ? (diff > 0 ? 'left' : 'right') : diff < 0 ? 'left' : 'right';
  return {
    left: roundHalfUp(left - calibration.offset / 2, 1),
    right: roundHalfUp(right + calibration.offset / 2, 1),
    diff: roundHalfUp(diff, 1),
    measuredDiff: roundHalfUp(left - right, 1),
    se: roundHalfUp(se, 1),
    usualRange: roundHalfUp(usualRange, 1),
    beyondUsual: Math.abs(diff) >= 3 && Math.abs(diff) > usualRange,
    side,
  };
}

/** How far a difference lies out, in units of its usual range: the order of the findings. */
export function beyondRatio(metric: MetricComparison): number {
  return Math.abs(metric.diff) / metric.usualRange;
}

function metricValues(values: readonly StrideMetrics[], metric: JointMetric): number[] {
  return values.map((stride) => stride[metric]);
}

type SideStrides = ReturnType<typeof jointStrideValues>;

// An upper joint: the strides of every pass showing the side are pooled per side.
function upperJointMetric(
  left: SideStrides,
  right: SideStrides,
  metric: JointMetric,
): [number, number, number] | null {
  const l = robustMean(
    metricValues(
      left.flatMap((p) => p.values),
      metric,
    ),
  );
  const r = robustMean(
    metricValues(
      right.flatMap((p) => p.values),
      metric,
    ),
  );
  if (!l || !r) return null;
  return [l.mean, r.mean, Math.hypot(l.se, r.se)];
}

// A fetlock: both legs are measured in every pass, so each direction gives its own left and right
// means, and the two directions are averaged to cancel what the filming direction adds.
function fetlockMetric(
  left: SideStrides,
  right: SideStrides,
  metric: JointMetric,
): [number, number, number] | null {
  const byDirection = new Map<string, { left: number[]; right: number[]; errors: number[] }>();
  left.forEach(({ pass, values }, i) => {
    const l = robustMean(metricValues(values, metric));
    const r = robustMean(metricValues(right[i]?.values ?? [], metric));
    if (!l || !r) return;
    const entry = byDirection.get(pass.direction) ?? { left: [], right: [], errors: [] };
    entry.left.push(l.mean);
    entry.right.push(r.mean);
    entry.errors.push(Math.hypot(l.se, r.se));
    byDirection.set(pass.direction, entry);
  });
  const a = byDirection.get('left_to_right');
  const b = byDirection.get('right_to_left');
  if (!a || !b) return null;
  const spread = (errors: number[]): number =>
    Math.sqrt(errors.reduce((sum, e) => sum + e * e, 0)) / errors.length;
  return [
    (mean(a.left) + mean(b.left)) / 2,
    (mean(a.right) + mean(b.right)) / 2,
    Math.hypot(spread(a.errors), spread(b.errors)) / 2,
  ];
}

/** The left-right comparison of every joint that could be measured on both sides. */
export function jointComparison(analysis: GaitAnalysis | null | undefined): JointComparison {
  const passes = passesWithAngles(analysis);
  const directions = new Set(passes.map((pass) => pass.direction));
  if (!analysis || directions.size < 2) {
    return { items: [], anyBeyond: false, reliable: false, calibration: JOINT_CALIBRATION_BASIS };
  }
  const rule = jointCalibrationRule(analysis.modelVersion);
  const items: JointComparisonItem[] = [];
  for (const joint of JOINT_NAMES) {
    const left = jointStrideValues(passes, analysis.stanceSwingPhases, joint, 'left');
    const right = jointStrideValues(passes, analysis.stanceSwingPhases, joint, 'right');
    const metrics = {} as Record<JointMetric, MetricComparison | null>;
    for (const metric of JOINT_METRICS) {
      const means = isFetlock(joint)
        ? fetlockMetric(left, right, metric)
        : upperJointMetric(left, right, metric);
      const calibration = rule.joints[joint]?.[metric] ?? NO_CALIBRATION;
      metrics[metric] = means ? compareMetric(joint, metric, ...means, calibration) : null;
    }
    if (JOINT_METRICS.every((metric) => metrics[metric] === null)) continue;
    let beyond: JointMetric | null = null;
    for (const metric of JOINT_METRICS) {
      const candidate = metrics[metric];
      if (!candidate?.beyondUsual) continue;
      if (beyond === null || beyondRatio(candidate) > beyondRatio(metrics[beyond]!)) beyond = metric;
    }
    items.push({
      joint,
      pair: jointPair(joint),
      metrics,
      beyond,
      side: beyond ? metrics[beyond]!.side : null,
    });
  }
  return {
    items,
    anyBeyond: items.some((item) => item.beyond !== null),
    reliable: true,
    calibration: JOINT_CALIBRATION_BASIS,
  };
}

function sideValue(values: readonly number[], shift: number): SideValue {
  return { value: values.length > 0 ? roundHalfUp(mean(values) + shift, 1) : null, steps: values.length };
}

/** For every joint and metric, the calibrated mean of each side over all its strides, without filtering. */
export function jointAngleValues(analysis: GaitAnalysis | null | undefined): JointAngleValues {
  const passes = passesWithAngles(analysis);
  const rule = jointCalibrationRule(analysis?.modelVersion);
  const result = {} as JointAngleValues;
  for (const joint of JOINT_NAMES) {
    const strides = (side: Side): StrideMetrics[] =>
      jointStrideValues(passes, analysis?.stanceSwingPhases, joint, side).flatMap((p) => p.values);
    const left = strides('left');
    const right = strides('right');
    result[joint] = {} as JointAngleValues[JointName];
    for (const metric of JOINT_METRICS) {
      const offset = (rule.joints[joint]?.[metric] ?? NO_CALIBRATION).offset;
      result[joint][metric] = {
        left: sideValue(metricValues(left, metric), -offset / 2),
        right: sideValue(metricValues(right, metric), offset / 2),
      };
    }
  }
  return result;
}
