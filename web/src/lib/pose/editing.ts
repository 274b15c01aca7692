// Geometry of correcting body points by hand: exchanging the lower legs of the two sides, straight
// lines between two placed frames, which side's foot leads, and the automatic untangling of legs
// that the pose model exchanged where the feet pass each other. Rows are `points` rows of a pose
// document: x0, y0, x1, y1, ... in `bodyparts` order, with −1, −1 for a part out of view.

export type LegPair = 'hind' | 'front';
export type PassDirection = 'left_to_right' | 'right_to_left';

/** The parts that every left-right exchange moves; shoulder, elbow, hip and stifle stay put. */
export const SWAPPABLE_PARTS: Record<LegPair, readonly string[]> = {
  hind: ['hock', 'hindfetlock', 'hindfoot'],
  front: ['knee', 'frontfetlock', 'frontfoot'],
};

export const FEET: Record<LegPair, readonly [left: string, right: string]> = {
  hind: ['lefthindfoot', 'righthindfoot'],
  front: ['leftfrontfoot', 'rightfrontfoot'],
};

export interface XY {
  x: number;
  y: number;
}

export type Rows = number[][];

/** The part's position in a row, or null when it is not visible there. */
export function pointAt(rows: Rows, row: number, part: number): XY | null {
  const values = rows[row];
  const x = values?.[2 * part];
  const y = values?.[2 * part + 1];
  if (typeof x !== 'number' || typeof y !== 'number' || x < 0 || y < 0) return null;
  return { x, y };
}

export function setPoint(rows: Rows, row: number, part: number, point: XY | null): void {
  const values = rows[row];
  if (!values) return;
  while (values.length < 2 * part + 2) values.push(-1);
  values[2 * part] = point ? point.x : -1;
  values[2 * part + 1] = point ? point.y : -1;
}

/** The left and right names of every part that the pairs exchange, as [left, right]. */
export function swappedNames(pairs: readonly LegPair[]): [string, string][] {
  return pairs.flatMap((pair) =>
    SWAPPABLE_PARTS[pair].map((base): [string, string] => [`left${base}`, `right${base}`]),
  );
}

/**
 * Exchanges the left and right positions of the pairs' lower legs in every given row. Parts that
 * the document does not have are left alone.
 */
export function swapLegs(
  rows: Rows,
  bodyparts: readonly string[],
  rowList: Iterable<number>,
  pairs: readonly LegPair[],
): void {
  const indices = swappedNames(pairs)
    .map(([left, right]) => [bodyparts.indexOf(left), bodyparts.indexOf(right)] as const)
    .filter(([l, r]) => l >= 0 && r >= 0);
  for (const row of rowList) {
    const values = rows[row];
    if (!values) continue;
    for (const [l, r] of indices) {
      const left = pointAt(rows, row, l);
      setPoint(rows, row, l, pointAt(rows, row, r));
      setPoint(rows, row, r, left);
    }
  }
}

/** The not-visible marks of a row after the same exchange: a mark follows its point. */
export function swapMarks(marks: ReadonlySet<string>, pairs: readonly LegPair[]): Set<string> {
  const other = new Map<string, string>();
  for (const [left, right] of swappedNames(pairs)) {
    other.set(left, right);
    other.set(right, left);
  }
  return new Set([...marks].map((name) => other.get(name) ?? name));
}

/**
 * Puts the part on the straight line between rows `a` and `b` in every row between them, rounded
 * to whole pixels. Answers the rows changed; none when either end is not visible or the ends are
 * fewer than 2 rows apart.
 */
export function interpolatePart(rows: Rows, part: number, a: number, b: number): number[] {
  const [from, to] = a <= b ? [a, b] : [b, a];
  const start = pointAt(rows, from, part);
  const end = pointAt(rows, to, part);
  if (!start || !end || to - from < 2) return [];
  const changed: number[] = [];
  for (let row = from + 1; row < to; row++) {
    const t = (row - from) / (to - from);
    setPoint(rows, row, part, {
      x: Math.round(start.x + (end.x - start.x) * t),
      y: Math.round(start.y + (end.y - start.y) * t),
    });
    changed.push(row);
  }
  return changed;
}

/** The value at index floor(0.9 × (n − 1)) of the sorted magnitudes. */
function p90(magnitudes: readonly number[]): number {
  const sorted = [...magnitudes].sort((x, y) => x - y);
  return sorted[Math.floor(0.9 * (sorted.length - 1))] ?? 0;
}

/**
 * Signed separation of the pair's feet per row: left x − right x, negated for a pass to the left,
 * so that a positive value means the left foot is ahead. NaN where a foot is not visible; null when
 * the document lacks either foot.
 */
export function footSeparation(
  rows: Rows,
  bodyparts: readonly string[],
  passRows: readonly number[],
  direction: PassDirection,
  pair: LegPair,
): number[] | null {
  const [leftName, rightName] = FEET[pair];
  const l = bodyparts.indexOf(leftName);
  const r = bodyparts.indexOf(rightName);
  if (l < 0 || r < 0) return null;
  const sign = direction === 'right_to_left' ? -1 : 1;
  return passRows.map((row) => {
    const left = pointAt(rows, row, l);
    const right = pointAt(rows, row, r);
    return left && right ? sign * (left.x - right.x) : Number.NaN;
  });
}

/**
 * The share of the pass's clearly separated frames in which the left foot leads, 0 … 1; null when
 * fewer than 20 frames have both feet or are clearly separated, or the feet hardly separate.
 */
export function leftLeadShare(
  rows: Rows,
  bodyparts: readonly string[],
  passRows: readonly number[],
  direction: PassDirection,
  pair: LegPair,
): number | null {
  const values = (footSeparation(rows, bodyparts, passRows, direction, pair) ?? []).filter(
    (d) => !Number.isNaN(d),
  );
  if (values.length < 20) return null;
  const top = p90(values.map(Math.abs));
  const kept = values.filter((d) => Math.abs(d) >= 0.4 * top);
  if (kept.length < 20 || top <= 0) return null;
  return kept.filter((d) => d > 0).length / kept.length;
}

/**
 * Exchanges the pair's lower legs in the pass's rows where the leading foot contradicts the order
 * that the crossings of the feet imply. Answers the rows it swapped.
 */
export function untangleLegs(
  rows: Rows,
  bodyparts: readonly string[],
  passRows: readonly number[],
  direction: PassDirection,
  pair: LegPair,
): number[] {
  const separation = footSeparation(rows, bodyparts, passRows, direction, pair);
  if (!separation || passRows.length < 10) return [];
  const valid = separation.filter((d) => !Number.isNaN(d));
  if (valid.length < 10) return [];
  const magnitudes = valid.map(Math.abs);
  const top = p90(magnitudes);
  // Feet that never separate give no order to restore.
  if (top <= 0) return [];
  const sortedMagnitudes = [...magnitudes].sort((x, y) => x - y);
  let previous = sortedMagnitudes[Math.floor(sortedMagnitudes.length / 2)] ?? 0;
  const filled = separation.map((d) => (Number.isNaN(d) ? previous : (previous = Math.abs(d))));
  const smoothed = filled.map((_, i) => {
    const window = filled.slice(Math.max(0, i - 2), Math.min(filled.length, i + 3));
    return window.reduce((sum, v) => sum + v, 0) / window.length;
  });

  const crossings = new Set<number>();
  let runStart = -1;
  for (let i = 0; i <= smoothed.length; i++) {
    const low = i < smoothed.length && (smoothed[i] ?? 0) < 0.35 * top;
    if (low && runStart < 0) runStart = i;
    if (!low && runStart >= 0) {
      let lowest = runStart;
      for (let j = runStart + 1; j < i; j++) if ((smoothed[j] ?? 0) < (smoothed[lowest] ?? 0)) lowest = j;
      crossings.add(lowest);
      runStart = -1;
    }
  }

  const reference = separation.findIndex((d) => !Number.isNaN(d) && Math.abs(d) >= 0.4 * top);
  if (reference < 0) return [];
  let expected = Math.sign(separation[reference] ?? 0);
  for (const crossing of crossings) if (crossing <= reference) expected = -expected;

  const swapped: number[] = [];
  separation.forEach((d, i) => {
    if (crossings.has(i)) expected = -expected;
    if (!Number.isNaN(d) && d !== 0 && Math.sign(d) !== expected) swapped.push(passRows[i] as number);
  });
  swapLegs(rows, bodyparts, swapped, [pair]);
  return swapped;
}
