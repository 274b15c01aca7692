import { describe, expect, it } from 'vitest';
import { interpolatePart, leftLeadShare, pointAt, swapLegs, swapMarks, untangleLegs } from './editing';

const PARTS = ['leftshoulder', 'rightshoulder', 'lefthock', 'righthock', 'lefthindfoot', 'righthindfoot'];
const range = (n: number) => Array.from({ length: n }, (_, i) => i);

// Rows whose hind legs sit at 100 ± `half`: the signed separation of a row is 2 × half, and a
// negated half is the same row with its lower legs exchanged.
function rowsOf(halves: readonly number[]): number[][] {
  return halves.map((half, i) => [
    10,
    10,
    20,
    20,
    100 + half,
    50 + i,
    100 - half,
    50 + i,
    100 + half,
    150,
    100 - half,
    150,
  ]);
}

describe('left-right exchange', () => {
  it('swaps the lower legs only, and the marks follow their points', () => {
    const rows = rowsOf([5, 5]);
    swapLegs(rows, PARTS, [1], ['hind']);
    expect(rows[1]?.slice(0, 4)).toEqual([10, 10, 20, 20]);
    expect(pointAt(rows, 1, 2)).toEqual({ x: 95, y: 51 });
    expect(pointAt(rows, 1, 3)).toEqual({ x: 105, y: 51 });
    expect(rows[0]).toEqual(rowsOf([5])[0]);
    expect(swapMarks(new Set(['lefthock', 'nose', 'rightfrontfoot']), ['hind'])).toEqual(
      new Set(['righthock', 'nose', 'rightfrontfoot']),
    );
  });
});

describe('interpolatePart', () => {
  it.each([
    ['a range', 2, 6, [3, 4, 5]],
    ['a range given backwards', 6, 2, [3, 4, 5]],
    ['adjacent ends', 2, 3, []],
    ['an end out of view', 1, 6, []],
  ])('%s', (_, a, b, changed) => {
    const rows = range(8).map(() => [0, 0]);
    rows[1] = [-1, -1];
    rows[2] = [0, 0];
    rows[6] = [40, 21];
    expect(interpolatePart(rows, 0, a, b)).toEqual(changed);
    if (changed.length) expect(rows[4]).toEqual([20, 11]);
  });
});

describe('leftLeadShare', () => {
  it.each([
    ['feet that never separate', Array<number>(30).fill(0), 'left_to_right', null],
    ['too few frames', Array<number>(19).fill(10), 'left_to_right', null],
    [
      'the left foot ahead in 24 of 30',
      [...Array<number>(24).fill(10), ...Array<number>(6).fill(-10)],
      'left_to_right',
      0.8,
    ],
    [
      'the same pass run to the left',
      [...Array<number>(24).fill(10), ...Array<number>(6).fill(-10)],
      'right_to_left',
      0.2,
    ],
  ] as const)('%s', (_, halves, direction, share) => {
    const rows = rowsOf(halves);
    const result = leftLeadShare(rows, PARTS, range(rows.length), direction, 'hind');
    if (share === null) expect(result).toBeNull();
    else expect(result).toBeCloseTo(share);
  });
});

describe('untangleLegs', () => {
  // The feet pass each other at rows 10 and 30; rows 15 to 20 have their legs exchanged.
  const crossing = () => range(48).map((i) => Math.round(20 * Math.cos((2 * Math.PI * i) / 40)));
  const exchanged = (i: number) => i >= 15 && i <= 20;

  it('swaps back the rows whose leading foot contradicts the crossings', () => {
    const rows = rowsOf(crossing().map((half, i) => (exchanged(i) ? -half : half)));
    expect(untangleLegs(rows, PARTS, range(48), 'left_to_right', 'hind')).toEqual([15, 16, 17, 18, 19, 20]);
    expect(rows).toEqual(rowsOf(crossing()));
    expect(untangleLegs(rows, PARTS, range(48), 'left_to_right', 'hind')).toEqual([]);
  });

  it.each([
    ['a pass of fewer than 10 rows', rowsOf(crossing().slice(0, 9))],
    ['feet that never separate', rowsOf(Array<number>(30).fill(0))],
    ['a document without the feet', [[1, 1]]],
  ])('changes nothing for %s', (_, rows) => {
    const before = structuredClone(rows);
    expect(untangleLegs(rows, PARTS, range(rows.length), 'left_to_right', 'hind')).toEqual([]);
    expect(rows).toEqual(before);
  });
});
