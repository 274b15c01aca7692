import { describe, expect, it } from 'vitest';
import { computeColumnLayout, type ColumnProfile, type ColumnSpec } from './column-layout';

const col = (id: string, minimum: number, extra: Partial<ColumnSpec> = {}): ColumnSpec => ({
  id,
  label: id,
  minimum,
  sortable: true,
  ...extra,
});

describe('choosing the column set', () => {
  // Desktop needs: 100 + 150 (measured 149.2, rounded up) + 80 = 330, plus a reserve of 32.
  const profile: ColumnProfile = {
    reserved: 32,
    desktop: [col('a', 100), col('b', 120), col('c', 80)],
    compact: [col('a', 100), col('c', 80)],
  };
  const measured = { 'desktop:b': 149.2, 'compact:a': 90 };

  it.each([
    { width: 362, compact: false, widths: { a: 100, b: 150, c: 80 } },
    { width: 362.9, compact: false, widths: { a: 100, b: 150, c: 80 } },
    { width: 361, compact: true, widths: { a: 100, c: 80 } },
    { width: 0, compact: true, widths: { a: 100, c: 80 } },
  ])('a container $width px wide uses the compact set: $compact', ({ width, compact, widths }) => {
    const layout = computeColumnLayout(width, profile, measured);
    expect(layout.compact).toBe(compact);
    expect(layout.widths).toEqual(widths);
    expect(layout.icons.size).toBe(0);
  });
});

describe('fitting the compact set', () => {
  it('a truncating column shrinks below its measured text, down to its minimum', () => {
    const shrinking: ColumnProfile = {
      desktop: [col('a', 1000)],
      compact: [
        col('a', 100, { shrinkMinimum: 40 }),
        col('b', 100, { shrinkMinimum: 40, truncateOnShrink: true }),
      ],
    };
    const layout = computeColumnLayout(100, shrinking, { 'compact:a': 90, 'compact:b': 90 });
    expect(layout.widths).toEqual({ a: 90, b: 40 });
  });

  it('takes the missing width from each shrinkable column in proportion to what it can give', () => {
    const shrinking: ColumnProfile = {
      desktop: [col('a', 1000)],
      compact: [col('a', 100, { shrinkMinimum: 70 }), col('b', 100, { shrinkMinimum: 40 }), col('c', 50)],
    };
    // 30 + 60 can be given; 20 are missing: a gives ceil(20 * 30 / 90) = 7, b the other 13.
    expect(computeColumnLayout(230, shrinking, {}).widths).toEqual({ a: 93, b: 87, c: 50 });
  });
});

describe('sharing spare width', () => {
  it.each([
    { case: 'weights 2 and 1', flexes: [2, 1], widths: [167, 134] },
    { case: 'three equal weights', flexes: [1, 1, 1], widths: [133, 134, 134] },
    { case: 'one weight', flexes: [0, 3], widths: [100, 201] },
  ])('101 px with $case', ({ flexes, widths }) => {
    const columns = flexes.map((flex, index) => col(`c${index}`, 100, flex ? { flex } : {}));
    const profile: ColumnProfile = { desktop: columns, compact: columns };
    const total = flexes.length * 100 + 101;
    const layout = computeColumnLayout(total, profile, {});
    expect(layout.compact).toBe(false);
    expect(Object.values(layout.widths)).toEqual(widths);
  });
});
