// The step counts an analysis reports per leg, and when they are too few to trust its result.
// The display status and the result's warning both take their rule from here.

/** Fewer counted steps than this make a finished analysis a warning. */
export const FEWEST_TRUSTED_STEPS = 4;

/** The numeric step counts of an analysis's `steps`, or null when it has none. */
export function stepCounts(steps: unknown): number[] | null {
  if (steps === null || typeof steps !== 'object') return null;
  return Object.values(steps).filter((value): value is number => typeof value === 'number');
}

export const stepTotal = (counts: number[]) => counts.reduce((total, count) => total + count, 0);

/** Steps were reported, and all of them together are fewer than can be trusted. */
export function hasTooFewSteps(steps: unknown): boolean {
  const counts = stepCounts(steps);
  return counts !== null && stepTotal(counts) < FEWEST_TRUSTED_STEPS;
}
