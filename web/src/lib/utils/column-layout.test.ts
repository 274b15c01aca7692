import { describe, expect, it } from 'vitest';
import { computeColumnLayout, type ColumnProfile, type ColumnSpec } from './column-layout';
import { analysesTableColumns, sampleDateTexts } from '../components/horses-table/column-profiles';

const col = (id: string, minimum: number, extra: Partial<ColumnSpec> = {}): ColumnSpec => ({
  id,
  label: id,
  minimum,
  sortable: true,
  ...extra,
});

const identity = (key: string) => key;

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
  // The analyses table's compact set, with measured widths of a long date and a long badge text.
  const profile = analysesTableColumns(identity, { locale: 'en-US' });
  const measured = {
    'desktop:createdAt': 150,
    'desktop:gait': 90,
    'compact:createdAt': 70.5,
    'compact:horse': 50,
    'compact:anomaliesDetected': 110,
  };
  // Compact needs: date 76, horse 96, anomalies 110, actions 84 = 366.

  it.each([
    { width: 366, widths: { createdAt: 76, horse: 96, anomaliesDetected: 110, actions: 84 }, icons: [] },
    // The width the collapse frees goes to the flexible horse column.
    {
      width: 365,
      widths: { createdAt: 76, horse: 169, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
    {
      width: 292,
      widths: { createdAt: 76, horse: 96, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
    // 10 px missing: the date can give 76 - 71 (its measured text) = 5, the horse 96 - 56 = 40.
    {
      width: 282,
      widths: { createdAt: 74, horse: 88, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
    {
      width: 200,
      widths: { createdAt: 71, horse: 56, anomaliesDetected: 36, actions: 84 },
      icons: ['anomaliesDetected'],
    },
  ])('at $width px the anomalies collapse before the date and horse shrink', ({ width, widths, icons }) => {
    const layout = computeColumnLayout(width, profile, measured);
    expect(layout.compact).toBe(true);
    expect(layout.widths).toEqual(widths);
    expect([...layout.icons]).toEqual(icons);
  });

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

describe('profiles', () => {
  it('leaves out the horse column and reserves the compare checkbox column when asked', () => {
    const profile = analysesTableColumns(identity, { horse: false, compare: true, locale: 'en-US' });
    expect(profile.reserved).toBe(32);
    expect(profile.desktop.map((column) => column.id)).toEqual([
      'createdAt',
      'videoLength',
      'gait',
      'anomaliesDetected',
      'status',
      'quality',
      'actions',
    ]);
    expect(profile.compact.map((column) => column.id)).toEqual(['createdAt', 'anomaliesDetected', 'actions']);
    expect(profile.desktop.find((column) => column.id === 'actions')?.sortable).toBe(false);
  });

  it.each([
    { withTime: true, short: false, first: 'Jan 28, 2026, 11:58 PM', last: 'Dec 28, 2026, 11:58 PM' },
    { withTime: false, short: true, first: '1/28/26', last: '12/28/26' },
    { withTime: true, short: true, first: '1/28/26', last: '12/28/26' },
    { withTime: false, short: false, first: 'Jan 28, 2026', last: 'Dec 28, 2026' },
  ])('sample dates with time $withTime, short $short', ({ withTime, short, first, last }) => {
    const texts = sampleDateTexts('en-US', withTime, short);
    expect(texts).toHaveLength(12);
    expect(texts[0]?.replace(/\u202f/g, ' ')).toBe(first);
    expect(texts[11]?.replace(/\u202f/g, ' ')).toBe(last);
  });
});
