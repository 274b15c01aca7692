import { describe, expect, it, vi } from 'vitest';
import type { BodyPartTracks } from '$lib/gait/types';
import { backCurveRows, bodyPartDomain, bodyPartRows } from './body-charts';
import type { ChartRow } from './bobbing-chart';

const still = (y: number, length = 10) => Array.from({ length }, (_, x) => ({ x: x * 20, y }));
const stored = [
  { frame: 0, head: 40, lefthindfoot: -3 },
  { frame: 1, head: 35, lefthindfoot: 5 },
];

describe('body part rows', () => {
  it('draws from the positions without a pass, and from the precomputed rows of a matching pass', () => {
    const passes = [
      { startFrame: 0, endFrame: 9 },
      { startFrame: 20, endFrame: 29 },
    ];
    const analysis = {
      passes,
      chartData: { '1': { bodyPartsY: stored } },
      stabilizedBodyPartsData: { head: still(7), wither: still(7) },
    };
    // Positions whose heights are all equal give 0 for every point and a range of −1 to 1.
    expect(bodyPartRows(analysis, null)).toMatchObject({ fallback: [-1, 1] });
    expect(bodyPartRows(analysis, null).rows.every((row) => row.head === 0 && row.wither === 0)).toBe(true);
    expect(bodyPartRows(analysis, passes[1], 60).rows[0]).toEqual({ frame: 60, head: 40, lefthindfoot: -3 });
  });

  it('pads the precomputed range by 5 % of its width from the larger of 0 and its lowest value', () => {
    const passes = [{ startFrame: 0, endFrame: 1 }];
    const { fallback } = bodyPartRows({ passes, chartData: { '0': { bodyPartsY: stored } } }, passes[0]);
    expect(fallback?.[0]).toBeCloseTo(-2.15);
    expect(fallback?.[1]).toBeCloseTo(42.15);
  });

  it.each([
    ['from the lowest shown value 5', new Set(['head', 'lefthindfoot']), 5],
    ['from a shown value below 0, so that no line falls under the plot', new Set(['lefthindfoot']), -3],
  ])('starts the value axis %s', (_, shown, lowest) => {
    const rows: ChartRow[] = [
      { frame: 0, head: 40, lefthindfoot: lowest === 5 ? 5 : -3 },
      { frame: 1, head: 35, lefthindfoot: 5 },
    ];
    const [low] = bodyPartDomain(rows, shown, [0, 1])!;
    const high = shown.has('head') ? 40 : 5;
    expect(low).toBeCloseTo(lowest - Math.max((high - lowest) * 0.05, 1));
    expect(bodyPartDomain(rows, new Set(), [0, 1])).toEqual([0, 1]);
  });

  it('says so when there are no positions', () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(bodyPartRows({}, null).rows).toEqual([]);
    expect(warn).toHaveBeenCalledWith('No body parts data available for chart');
    warn.mockRestore();
  });
});

describe('back curve rows', () => {
  // The back sags 10 below the line from withers to croup, 100 apart: about 157.4° at the back.
  const back: BodyPartTracks = {
    wither: still(100),
    back: Array.from({ length: 10 }, (_, x) => ({ x: x * 20 + 50, y: 90 })),
    croup: Array.from({ length: 10 }, (_, x) => ({ x: x * 20 + 100, y: 100 })),
  };

  it('leaves a gap where the back is unlikely and drops only the empty ends', () => {
    const unlikely = [0.1, 0.9, 0.9, 0.1, 0.9, 0.9, 0.9, 0.9, 0.9, 0.1];
    const { rows, fallback } = backCurveRows(
      { stabilizedBodyPartsData: back, bodyPartLikelihoods: { back: unlikely } },
      null,
    );
    expect(rows.map((row) => row.frame)).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
    expect(rows[2]).toEqual({ frame: 3 });
    expect(rows[0]?.backCurve).toBeCloseTo(157.38, 1);
    expect(fallback?.[0]).toBeCloseTo(rows[0]!.backCurve! - 2, 1);
  });

  it('stays empty without a croup', () => {
    const { croup: _, ...withoutCroup } = back;
    expect(backCurveRows({ stabilizedBodyPartsData: withoutCroup }, null)).toEqual({
      rows: [],
      fallback: null,
    });
  });
});
