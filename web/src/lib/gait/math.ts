// Number helpers shared by the gait computations. Each statistic here has exactly one meaning;
// a computation that needs a different one gets its own named helper.

export function isFiniteNumber(value: unknown): value is number {
  return typeof value === 'number' && Number.isFinite(value);
}

/** The value when it is an array, else an empty list: result fields may hold anything. */
export function listOf<T>(value: readonly T[] | null | undefined): readonly T[];
export function listOf(value: unknown): readonly unknown[];
export function listOf(value: unknown): readonly unknown[] {
  return Array.isArray(value) ? value : [];
}

/** The value when it is a plain object, else null. */
export function recordOf(value: unknown): Record<string, unknown> | null {
  return typeof value === 'object' && value !== null && !Array.isArray(value)
    ? (value as Record<string, unknown>)
    : null;
}

// Moves the decimal point through the number's shortest text form, so that a value written as
// 1.005 is treated as 1.005 and not as the binary neighbour just below it.
function shiftDecimal(value: number, places: number): number {
  const [mantissa, exponent] = value.toExponential().split('e');
  return Number(`${mantissa}e${Number(exponent) + places}`);
}

/**
 * Rounds to the nearest multiple of 10^−decimals, halves upwards (towards positive infinity):
 * 2.5 gives 3 and −2.5 gives −2.
 */
export function roundHalfUp(value: number, decimals = 0): number {
  if (!Number.isFinite(value)) return value;
  const rounded = Math.round(shiftDecimal(value, decimals));
  // Math.round answers −0 for values in [−0.5, 0); a shown value must not read "-0".
  return rounded === 0 ? 0 : shiftDecimal(rounded, -decimals);
}

/** The arithmetic mean; NaN for no values. */
export function mean(values: readonly number[]): number {
  let sum = 0;
  for (const value of values) sum += value;
  return sum / values.length;
}

/** The smallest and the largest value; [Infinity, −Infinity] for no values. */
export function extent(values: readonly number[]): [number, number] {
  let lo = Infinity;
  let hi = -Infinity;
  for (const value of values) {
    if (value < lo) lo = value;
    if (value > hi) hi = value;
  }
  return [lo, hi];
}

/** The middle of the sorted values, or the mean of the middle two; 0 for no values. */
export function median(values: readonly number[]): number {
  if (values.length === 0) return 0;
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 === 1 ? sorted[middle]! : (sorted[middle - 1]! + sorted[middle]!) / 2;
}

/**
 * The percentile p (0 to 100) of ascending values as the element at index round(p / 100 × (n − 1)),
 * without interpolation; NaN for no values.
 */
export function nearestRankPercentile(sortedAscending: readonly number[], p: number): number {
  if (sortedAscending.length === 0) return NaN;
  return sortedAscending[roundHalfUp((p / 100) * (sortedAscending.length - 1))]!;
}

/** The population standard deviation (divided by n); NaN for no values. */
export function populationStdDev(values: readonly number[]): number {
  const m = mean(values);
  let sum = 0;
  for (const value of values) sum += (value - m) ** 2;
  return Math.sqrt(sum / values.length);
}

/** The sample standard deviation (divided by n − 1); NaN for fewer than two values. */
export function sampleStdDev(values: readonly number[]): number {
  if (values.length < 2) return NaN;
  const m = mean(values);
  let sum = 0;
  for (const value of values) sum += (value - m) ** 2;
  return Math.sqrt(sum / (values.length - 1));
}
