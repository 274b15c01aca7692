// The step counts an analysis reports per leg, and what they say of its result: a leg without
// steps fails it, too few steps in all make it a warning. The list's display status, the result
// page's status and the result's warning all take their rule from here.

/** Fewer counted steps than this make a finished analysis a warning. */
export const FEWEST_TRUSTED_STEPS = 4;

/** The numeric step counts of an analysis's `steps`, or null when it has none. */
export function stepCounts(steps: unknown): number[] | null {
  if (steps === null || typeof steps !== 'object' || Array.isArray(steps)) return null;
  return Object.values(steps).filter(
    (count): count is number => typeof count === 'number' && Number.isFinite(count),
  );
}

export const stepTotal = (counts: number[]) => counts.reduce((total, count) => total + count, 0);

/** A leg counted no step, or no step was counted at all. */
export const hasMissingSide = (counts: number[]) => counts.includes(0) || stepTotal(counts) === 0;

/** Steps were reported, and all of them together are fewer than can be trusted. */
export function hasTooFewSteps(steps: unknown): boolean {
  const counts = stepCounts(steps);
  return counts !== null && stepTotal(counts) < FEWEST_TRUSTED_STEPS;
}
