// Head and pelvis bobbing: how much the head (over the front feet) or the pelvis (over the hind
// feet) drops at each foot's impact and rises at its push-off, compared left against right.

import { isTrackedPoint, isUnlikely } from './tracking';
import { SEVERITY_RANK, severityRank } from './levels';
import { isFiniteNumber, listOf, mean, median } from './math';
import { entriesByVideoFrame, passBounds, type PassBounds } from './passes';
import {
  headImpactSeverity,
  headPushOffSeverity,
  pelvisImpactSeverity,
  pelvisPushOffSeverity,
} from './thresholds';
import type { GaitAnalysis, Severity, Side } from './types';

export interface BobbingConfig {
  chartKey: 'headBobbingY' | 'croupBobbingY';
  part: 'head' | 'croup';
  leftFoot: string;
  rightFoot: string;
  impact: (value: number, gait: unknown) => Severity;
  pushOff: (value: number, gait: unknown) => Severity;
  /** Judge the impact by the median of neighbouring left-right pairs instead of the two means. */
  strideByStride: boolean;
  /** The highest level a push-off may count with when it points to another side than the impact. */
  pushOffAloneMax: Severity | null;
}

export const HEAD_BOBBING: BobbingConfig = {
  chartKey: 'headBobbingY',
  part: 'head',
  leftFoot: 'Leftfrontfoot',
  rightFoot: 'Rightfrontfoot',
  impact: headImpactSeverity,
  pushOff: headPushOffSeverity,
  strideByStride: false,
  pushOffAloneMax: null,
};

export const PELVIS_BOBBING: BobbingConfig = {
  chartKey: 'croupBobbingY',
  part: 'croup',
  leftFoot: 'Lefthindfoot',
  rightFoot: 'Righthindfoot',
  impact: pelvisImpactSeverity,
  pushOff: pelvisPushOffSeverity,
  strideByStride: true,
  pushOffAloneMax: 'moderate',
};

export interface PushOffResult {
  /** Mean rise after the stance, percent of the step's vertical range. */
  leftRise: number;
  rightRise: number;
  difference: number;
  severity: Severity;
  risesLessSide: Side | null;
  leftSteps: number[];
  rightSteps: number[];
}

export interface BobbingResult {
  /** Mean drop at impact, percent of the step's vertical range. */
  leftDrop: number;
  rightDrop: number;
  /** The absolute left-right difference, percent. */
  difference: number;
  dropsLessSide: Side | null;
  /** The impact level. */
  severity: Severity;
  leftSteps: number[];
  rightSteps: number[];
  pushOff: PushOffResult | null;
  overall: Severity;
  overallSide: Side | null;
  overallFrom: 'impact' | 'pushOff';
  /** The push-off level after capping. */
  pushOffCounted: Severity;
  /** True when capping lowered the push-off level. */
  pushOffCapped: boolean;
  strideByStride: boolean;
}

interface VerticalPass {
  bounds: PassBounds;
  values: Map<number, number>;
}

// The vertical position of the body part per whole-video frame, one map per pass; the stabilised
// positions stand in as one pass over the whole video when no pass has a chart series.
function verticalSeries(analysis: GaitAnalysis, config: BobbingConfig): VerticalPass[] {
  const passes: VerticalPass[] = [];
  listOf(analysis.passes).forEach((pass, k) => {
    const bounds = passBounds(pass);
    const values = new Map<number, number>();
    const entries = analysis.chartData?.[String(k)]?.[config.chartKey];
    for (const [frame, entry] of entriesByVideoFrame<Record<string, unknown>>(entries, bounds)) {
      const value = entry[config.part];
      if (isFiniteNumber(value)) values.set(frame, value);
    }
    if (values.size > 0) passes.push({ bounds, values });
  });
  if (passes.length > 0) return passes;

  const values = new Map<number, number>();
  const likelihoods = analysis.bodyPartLikelihoods?.[config.part];
  listOf(analysis.stabilizedBodyPartsData?.[config.part]).forEach((point, i) => {
    if (isTrackedPoint(point) && !isUnlikely(likelihoods, i)) values.set(i, point.y);
  });
  return values.size > 0 ? [{ bounds: { start: 0, end: Number.MAX_SAFE_INTEGER }, values }] : [];
}

/** A centred mean over frames f − 2 to f + 2, of the frames that are present. */
function smooth(values: Map<number, number>): Map<number, number> {
  const smoothed = new Map<number, number>();
  for (const frame of values.keys()) {
    let sum = 0;
    let count = 0;
    for (let d = -2; d <= 2; d++) {
      const value = values.get(frame + d);
      if (value === undefined) continue;
      sum += value;
      count++;
    }
    smoothed.set(frame, sum / count);
  }
  return smoothed;
}

export interface StepWindow {
  t0: number;
  low: number;
  top: number | null;
  bottom: number | null;
  range: number | null;
  peakAfter: number | null;
}

function valuesIn(series: Map<number, number>, from: number, to: number): { frame: number; value: number }[] {
  const found: { frame: number; value: number }[] = [];
  for (let frame = from; frame <= to; frame++) {
    const value = series.get(frame);
    if (value !== undefined) found.push({ frame, value });
  }
  return found;
}

/**
 * The windows of one step: the lowest point around impact, the step's vertical range and the
 * highest point between the low and the other foot's next start (the push-off).
 */
export function stepWindow(
  series: Map<number, number>,
  [t0, t1, t2]: [number, number, number],
  otherStarts: readonly number[],
): StepWindow | null {
  if ((t0 === 0 && t1 === 0) || t1 - t0 < 2) return null;
  const impact = valuesIn(series, t0 - 4, t0 + Math.max(2, Math.floor(0.4 * (t1 - t0))));
  if (impact.length === 0) return null;
  let lowest = impact[0]!;
  for (const sample of impact) if (sample.value < lowest.value) lowest = sample;

  let top: number | null = null;
  let bottom: number | null = null;
  if (t2 - t0 >= 4) {
    for (const { value } of valuesIn(series, t0 - 4, t2)) {
      top = top === null ? value : Math.max(top, value);
      bottom = bottom === null ? value : Math.min(bottom, value);
    }
  }

  let peakAfter: number | null = null;
  const next = otherStarts.find((start) => start > lowest.frame && start <= t2);
  if (next !== undefined && next >= lowest.frame + 2) {
    for (const { value } of valuesIn(series, lowest.frame, next)) {
      peakAfter = peakAfter === null ? value : Math.max(peakAfter, value);
    }
  }
  return {
    t0,
    low: lowest.value,
    top,
    bottom,
    range: top !== null && bottom !== null ? top - bottom : null,
    peakAfter,
  };
}

function stepsInPass(analysis: GaitAnalysis, foot: string, bounds: PassBounds): readonly (number | null)[][] {
  return listOf(analysis.stepPositions?.[foot]).filter(
    (step) =>
      Array.isArray(step) && isFiniteNumber(step[0]) && step[0] >= bounds.start && step[0] <= bounds.end,
  );
}

function firstThree(step: readonly (number | null)[]): [number, number, number] | null {
  const [t0, t1, t2] = step;
  return isFiniteNumber(t0) && isFiniteNumber(t1) && isFiniteNumber(t2) ? [t0, t1, t2] : null;
}

interface Accepted {
  side: Side;
  t0: number;
  drop: number;
}

/** The drops and rises of the accepted steps of all passes, and the right-minus-left stride pairs. */
export interface Collected {
  drops: Record<Side, number[]>;
  rises: Record<Side, number[]>;
  strides: number[];
}

function collectPass(
  analysis: GaitAnalysis,
  config: BobbingConfig,
  pass: VerticalPass,
  into: Collected,
): void {
  const series = smooth(pass.values);
  if (series.size < 10) return;
  const leftSteps = stepsInPass(analysis, config.leftFoot, pass.bounds);
  const rightSteps = stepsInPass(analysis, config.rightFoot, pass.bounds);
  const windowsOf = (steps: typeof leftSteps, other: typeof leftSteps): StepWindow[] => {
    const otherStarts = other.map((step) => step[0]!);
    return steps
      .map(firstThree)
      .map((step) => (step ? stepWindow(series, step, otherStarts) : null))
      .filter((window): window is StepWindow => window !== null);
  };
  const windows: Record<Side, StepWindow[]> = {
    left: windowsOf(leftSteps, rightSteps),
    right: windowsOf(rightSteps, leftSteps),
  };
  const ranges = [...windows.left, ...windows.right]
    .map((window) => window.range)
    .filter((range): range is number => range !== null && range > 0);
  if (ranges.length === 0) return;
  const typical = median(ranges);

  const accepted: Accepted[] = [];
  for (const side of ['left', 'right'] as const) {
    for (const window of windows[side]) {
      const { top, bottom, range, peakAfter } = window;
      if (top === null || bottom === null || range === null) continue;
      if (range < 0.33 * typical || range > 3 * typical) continue;
      const drop = ((top - window.low) / range) * 100;
      into.drops[side].push(drop);
      if (peakAfter !== null) into.rises[side].push(((peakAfter - bottom) / range) * 100);
      accepted.push({ side, t0: window.t0, drop });
    }
  }
  // Stable sort: on equal t0 the left window, collected first, stays first.
  accepted.sort((a, b) => a.t0 - b.t0);
  for (let i = 0; i + 1 < accepted.length; i++) {
    const a = accepted[i]!;
    const b = accepted[i + 1]!;
    if (a.side === b.side) continue;
    const [left, right] = a.side === 'left' ? [a, b] : [b, a];
    into.strides.push(right.drop - left.drop);
  }
}

function computePushOff(
  rises: Record<Side, number[]>,
  config: BobbingConfig,
  gait: unknown,
): PushOffResult | null {
  if (rises.left.length < 2 || rises.right.length < 2) return null;
  const leftRise = mean(rises.left);
  const rightRise = mean(rises.right);
  const difference = Math.abs(leftRise - rightRise);
  const severity = config.pushOff(difference, gait);
  return {
    leftRise,
    rightRise,
    difference,
    severity,
    risesLessSide: severity === 'none' ? null : leftRise < rightRise ? 'left' : 'right',
    leftSteps: rises.left,
    rightSteps: rises.right,
  };
}

/** The result from the collected steps; null with too few steps on either side. */
export function summariseBobbing(
  collected: Collected,
  config: BobbingConfig,
  gait: unknown,
): BobbingResult | null {
  const { drops } = collected;
  if (drops.left.length < 2 || drops.right.length < 2) return null;
  if (config.strideByStride && collected.strides.length < 2) return null;

  const leftDrop = mean(drops.left);
  const rightDrop = mean(drops.right);
  const signed = config.strideByStride ? median(collected.strides) : rightDrop - leftDrop;
  const severity = config.impact(Math.abs(signed), gait);
  // A right drop larger than the left one means the left foot is the one the horse spares.
  const dropsLessSide: Side | null = severity === 'none' ? null : signed > 0 ? 'left' : 'right';

  const pushOff = computePushOff(collected.rises, config, gait);
  let counted: Severity = pushOff?.severity ?? 'none';
  if (
    config.pushOffAloneMax !== null &&
    pushOff?.risesLessSide !== dropsLessSide &&
    severityRank(counted) > SEVERITY_RANK[config.pushOffAloneMax]
  ) {
    counted = config.pushOffAloneMax;
  }
  const pushOffWins = pushOff !== null && severityRank(counted) > severityRank(severity);
  return {
    leftDrop,
    rightDrop,
    difference: Math.abs(signed),
    dropsLessSide,
    severity,
    leftSteps: drops.left,
    rightSteps: drops.right,
    pushOff,
    overall: pushOffWins ? counted : severity,
    overallSide: pushOffWins ? pushOff.risesLessSide : dropsLessSide,
    overallFrom: pushOffWins ? 'pushOff' : 'impact',
    pushOffCounted: counted,
    pushOffCapped: pushOff !== null && severityRank(pushOff.severity) > severityRank(counted),
    strideByStride: config.strideByStride,
  };
}

function computeBobbing(
  analysis: GaitAnalysis | null | undefined,
  config: BobbingConfig,
): BobbingResult | null {
  const record = analysis ?? {};
  const collected: Collected = {
    drops: { left: [], right: [] },
    rises: { left: [], right: [] },
    strides: [],
  };
  for (const pass of verticalSeries(record, config)) collectPass(record, config, pass, collected);
  return summariseBobbing(collected, config, record.gait);
}

/** The head's vertical movement over the front feet; null when it cannot be measured. */
export function headBobbing(analysis: GaitAnalysis | null | undefined): BobbingResult | null {
  return computeBobbing(analysis, HEAD_BOBBING);
}

/** The pelvis's vertical movement over the hind feet, judged stride by stride; null when not measurable. */
export function pelvisBobbing(analysis: GaitAnalysis | null | undefined): BobbingResult | null {
  return computeBobbing(analysis, PELVIS_BOBBING);
}
