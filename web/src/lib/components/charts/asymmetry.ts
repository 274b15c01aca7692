// How one of the backend's asymmetry findings reads in a list: its level, badge, measured value
// and leg.

import { isFiniteNumber } from '$lib/gait/math';
import { anomalyAngleDifference, anomalySymmetryIndex } from '$lib/gait/thresholds';
import type { Anomaly } from '$lib/gait/types';

export type AsymmetryLevel = 'mild' | 'moderate' | 'severe';

const LEG_KEYS = new Map<string, string>(
  Object.entries({
    left_front: 'charts.asymmetry.leftFront',
    right_front: 'charts.asymmetry.rightFront',
    left_hind: 'charts.asymmetry.leftHind',
    right_hind: 'charts.asymmetry.rightHind',
  }),
);

/** The finding's level; a missing or unknown one reads as mild. */
export function asymmetryLevel(anomaly: Anomaly): AsymmetryLevel {
  const severity = anomaly.severity ?? 'mild';
  return severity === 'moderate' || severity === 'severe' ? severity : 'mild';
}

export const asymmetryBadge = (level: AsymmetryLevel): string => (level === 'severe' ? '!!' : '!');

const percent = (value: number | null): string | null => (value === null ? null : `${value.toFixed(1)}%`);
const degrees = (value: number): string => `${value.toFixed(1)}°`;

// A detail written as a number or as the text of one; anything else (null included) is no number.
const numberOf = (value: unknown): number =>
  typeof value === 'number' ? value : typeof value === 'string' && value.trim() !== '' ? Number(value) : NaN;

/** The measured value shown beside the finding, or null when its details give none. */
export function asymmetryValue(anomaly: Anomaly): string | null {
  const type = (anomaly.anomalyType ?? '').toLowerCase();
  const details = anomaly.details ?? null;
  if (type === 'head_wither_angle_asymmetry') {
    const difference = anomalyAngleDifference(details);
    if (difference !== null) return degrees(difference);
  }
  if (type.includes('head') || type.includes('pelvic')) return percent(anomalySymmetryIndex(details));
  if (type.includes('leg_angle')) {
    const difference = numberOf(details?.angleDifference);
    return isFiniteNumber(difference) ? degrees(difference) : null;
  }
  const index = numberOf(details?.symmetryIndex);
  return isFiniteNumber(index) ? percent(Math.abs(index)) : null;
}

/**
 * The leg as a translation key, or as the backend's own text when it names no known leg; null
 * when the finding has no leg.
 */
export function asymmetryLeg(anomaly: Anomaly): { key: string } | { text: string } | null {
  const leg = anomaly.affectedLeg;
  if (!leg) return null;
  const key = LEG_KEYS.get(leg);
  return key ? { key } : { text: leg };
}
