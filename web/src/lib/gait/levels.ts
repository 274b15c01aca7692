// Severity levels and the per-leg map that both the gait metrics and the joint comparison build.
// They live here, below both, so that neither has to import the other for them.

import type { LegKey, LegLevel, Pair, Severity, Side } from './types';

export const SEVERITY_RANK: Readonly<Record<Severity, number>> = { none: 0, mild: 1, moderate: 2, severe: 3 };

export const LEG_KEYS: readonly LegKey[] = ['leftFront', 'rightFront', 'leftHind', 'rightHind'];

/** The rank of a level; anything that is not a known level ranks as `none`. */
export function severityRank(level: unknown): number {
  return typeof level === 'string' && Object.hasOwn(SEVERITY_RANK, level)
    ? SEVERITY_RANK[level as Severity]
    : 0;
}

/**
 * The level of highest rank, `none` for no levels. On equal rank the earlier one stays; an unknown
 * value ranks as `none` and so never wins.
 */
export function worstSeverity(...levels: readonly (string | null | undefined)[]): Severity {
  let worst: Severity = 'none';
  for (const level of levels) {
    if (severityRank(level) > SEVERITY_RANK[worst]) worst = level as Severity;
  }
  return worst;
}

/** `mild` reads as `moderate`; every other value comes back unchanged. */
export function collapseMild<T>(level: T): T | 'moderate' {
  return level === 'mild' ? 'moderate' : level;
}

export function legKey(side: Side, pair: Pair): LegKey {
  return `${side}${pair === 'front' ? 'Front' : 'Hind'}`;
}

export type GreyReason = 'noData' | 'oneDirection';

export interface LegMap {
  legs: Record<LegKey, LegLevel>;
  /** The worst level of the measured legs, or `grey` when no leg was measured. */
  severity: LegLevel;
  /** Why some legs are grey; null when all four were measured. */
  greyReason: GreyReason | null;
}

export function buildLegMap(legs: Record<LegKey, LegLevel>, reason: GreyReason = 'noData'): LegMap {
  const measured = LEG_KEYS.map((key) => legs[key]).filter((level) => level !== 'grey');
  return {
    legs,
    severity: measured.length === 0 ? 'grey' : worstSeverity(...measured),
    greyReason: measured.length < LEG_KEYS.length ? reason : null,
  };
}
