// The threshold tables that grade each lameness measure, and the one level rule over them.

import { isFiniteNumber } from './math';
import type { AnomalyDetails, Severity } from './types';

/**
 * Three ascending bounds: a finding from the first, the upper edge of the mild band (drawn by the
 * charts, not used by the level rule), a severe finding from the third.
 */
export type Thresholds = readonly [number, number, number];

export interface GaitThresholds {
  walk: Thresholds;
  trot: Thresholds;
}

/** Left-right difference of the head's drop at foot impact, percent of the step's vertical range. */
export const HEAD_IMPACT_THRESHOLDS: GaitThresholds = { walk: [19.7, 26.2, 32.8], trot: [28.2, 37.6, 47] };
/** Left-right difference of the head's rise after the stance, percent. */
export const HEAD_PUSH_OFF_THRESHOLDS: GaitThresholds = { walk: [25.5, 34, 42.5], trot: [24.9, 33.2, 41.5] };
/** Left-right difference of the pelvis drop at hind-foot impact, percent. */
export const PELVIS_IMPACT_THRESHOLDS: GaitThresholds = { walk: [6.8, 9, 11.3], trot: [6, 8, 9.9] };
/** Left-right difference of the pelvis rise after the stance, percent. */
export const PELVIS_PUSH_OFF_THRESHOLDS: GaitThresholds = {
  walk: [13.9, 18.6, 23.2],
  trot: [14.9, 19.9, 24.9],
};
/** Head–withers angle asymmetry, percent of the stride's angle range, for every gait. */
export const HEAD_WITHER_THRESHOLDS: Thresholds = [12, 20, 35];
/** Left-right difference of a swing or step-opening angle, degrees, for every gait. */
export const LIMB_ANGLE_THRESHOLDS: Thresholds = [3, 4.5, 7];

/** The level rule: |value| below the first bound is `none`, below the third `moderate`, else `severe`. */
export function severityFromThresholds(value: unknown, thresholds: Thresholds): Severity {
  if (!isFiniteNumber(value)) return 'none';
  const magnitude = Math.abs(value);
  if (magnitude < thresholds[0]) return 'none';
  return magnitude < thresholds[2] ? 'moderate' : 'severe';
}

/** Only a trot is graded as a trot; walk, unknown or missing gaits use the walk column. */
export function gaitColumn(gait: unknown): keyof GaitThresholds {
  return typeof gait === 'string' && gait.toLowerCase() === 'trot' ? 'trot' : 'walk';
}

export function headImpactSeverity(value: unknown, gait: unknown): Severity {
  return severityFromThresholds(value, HEAD_IMPACT_THRESHOLDS[gaitColumn(gait)]);
}

export function headPushOffSeverity(value: unknown, gait: unknown): Severity {
  return severityFromThresholds(value, HEAD_PUSH_OFF_THRESHOLDS[gaitColumn(gait)]);
}

export function pelvisImpactSeverity(value: unknown, gait: unknown): Severity {
  return severityFromThresholds(value, PELVIS_IMPACT_THRESHOLDS[gaitColumn(gait)]);
}

export function pelvisPushOffSeverity(value: unknown, gait: unknown): Severity {
  return severityFromThresholds(value, PELVIS_PUSH_OFF_THRESHOLDS[gaitColumn(gait)]);
}

export function headWitherSeverity(value: unknown): Severity {
  return severityFromThresholds(value, HEAD_WITHER_THRESHOLDS);
}

export function limbAngleSeverity(value: unknown): Severity {
  return severityFromThresholds(value, LIMB_ANGLE_THRESHOLDS);
}

const MUTED_BORDER = 'border-muted-foreground/30';

/** The border colour class of a level; `grey`, unknown and missing levels get the muted border. */
export function severityBorderClass(level: unknown): string {
  switch (level) {
    case 'severe':
      return 'border-red-500';
    case 'moderate':
    case 'mild':
      return 'border-orange-500';
    case 'none':
      return 'border-green-500';
    default:
      return MUTED_BORDER;
  }
}

export function headWitherBorderClass(value: unknown): string {
  return isFiniteNumber(value) ? severityBorderClass(headWitherSeverity(value)) : MUTED_BORDER;
}

/** The left-right angle difference of a backend anomaly, degrees; null when it gives none. */
export function anomalyAngleDifference(details: AnomalyDetails | null | undefined): number | null {
  if (!details) return null;
  if (isFiniteNumber(details.angleDifferenceDeg)) return Math.abs(details.angleDifferenceDeg);
  if (isFiniteNumber(details.meanLeftAngle) && isFiniteNumber(details.meanRightAngle)) {
    return Math.abs(details.meanLeftAngle - details.meanRightAngle);
  }
  return null;
}

/** The symmetry index of a backend anomaly measured in percent of the vertical range, else null. */
export function anomalySymmetryIndex(details: AnomalyDetails | null | undefined): number | null {
  if (details?.metric !== 'pctOfVerticalRange') return null;
  const raw = details.symmetryIndex;
  let value: number;
  if (typeof raw === 'number') value = raw;
  else if (typeof raw === 'string' && raw.trim() !== '') value = Number(raw);
  else return null;
  return Number.isFinite(value) ? Math.abs(value) : null;
}
