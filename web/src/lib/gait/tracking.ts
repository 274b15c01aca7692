// When a tracked body point counts: the detector reports a likelihood per frame, and a point it
// could not place is written as (0, 0).

import { isFiniteNumber } from './math';
import type { Point } from './types';

/** A detected point counts in a frame only from this likelihood up. */
export const MIN_LIKELIHOOD = 0.3;

/** True when the point is a usable detection: present, numeric and not the (0, 0) placeholder. */
export function isTrackedPoint(point: Point | null | undefined): point is Point {
  return !!point && isFiniteNumber(point.x) && isFiniteNumber(point.y) && !(point.x === 0 && point.y === 0);
}

/**
 * True when the likelihood list holds a value below the minimum at the index. A missing list, a
 * frame past its end or an entry without a number does not rule the frame out.
 */
export function isUnlikely(likelihoods: readonly unknown[] | null | undefined, index: number): boolean {
  const value = likelihoods?.[index];
  return typeof value === 'number' && value < MIN_LIKELIHOOD;
}
