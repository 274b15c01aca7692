import { describe, expect, it, vi } from 'vitest';
import type { BodyPartTracks, Point } from '$lib/gait/types';
import { angleDomain, angleRows, angleSeries, dropEdgeOutliers, effectiveDirection } from './angles-per-time';
import type { ChartRow } from './bobbing-chart';
import { hasBars, phaseBars } from './phase-strip';

// A standing skeleton of one side, every joint within its plausible range; both sides share it.
const SKELETON: Record<string, Point> = {
  midshoulder: { x: 100, y: 200 },
  shoulder: { x: 120, y: 150 },
  elbow: { x: 110, y: 100 },
  knee: { x: 112, y: 50 },
  frontfetlock: { x: 110, y: 10 },
  frontfoot: { x: 125, y: 0 },
  ischium: { x: 300, y: 190 },
  hip: { x: 280, y: 200 },
  stifle: { x: 300, y: 120 },
  hock: { x: 280, y: 60 },
  hindfetlock: { x: 285, y: 15 },
  hindfoot: { x: 300, y: 0 },
};
const FRAMES = 60;

function tracks(
  change: (part: string, frame: number, point: Point) => Point = (_, __, p) => p,
): BodyPartTracks {
  const all: BodyPartTracks = {};
  for (const side of ['right', 'left'])
    for (const [name, point] of Object.entries(SKELETON))
      all[`${side}${name}`] = Array.from({ length: FRAMES }, (_, frame) =>
        change(`${side}${name}`, frame, point),
      );
  return all;
}

describe('angle rows from positions', () => {
  it('measures the side facing the camera, with the fetlocks read as measured when moving left to right', () => {
    const { rows, fallback } = angleRows({ stabilizedBodyPartsData: tracks() }, null, 'left_to_right');
    expect(rows).toHaveLength(FRAMES);
    expect(rows[0]).toMatchObject({ frame: 0, shoulder: 146.89, carpus: 174.85, rightFrontFetlock: 239.17 });
    expect(fallback?.[0]).toBeLessThan(49.4 - 2);
  });

  it('reads the fetlocks the other way round for a horse moving right to left, in the left side colours', () => {
    const { rows } = angleRows({ stabilizedBodyPartsData: tracks() }, null, 'right_to_left');
    expect(rows[0]?.rightFrontFetlock).toBe(120.83);
    expect(
      angleSeries('left')
        .slice(0, 2)
        .map((s) => s.color),
    ).toEqual(['#e07530', '#ff964f']);
    expect(effectiveDirection({ direction: null }, 'right_to_left')).toBe('right_to_left');
    expect(effectiveDirection({ direction: 'left_to_right' }, 'right_to_left')).toBe('left_to_right');
  });

  it('leaves out the joints of an unlikely elbow, and an implausible stifle without its neighbours', () => {
    // From frame 30 the hip point moves close to the hock line (stifle angle about 21°) and the
    // ischium with it, so the hip angle stays plausible.
    const moved = tracks((part, frame, point) => {
      if (frame < 30) return point;
      if (part === 'righthip') return { x: 250, y: 60 };
      if (part === 'rightischium') return { x: 190, y: 110 };
      return point;
    });
    const likelihoods = { rightelbow: Array.from({ length: FRAMES }, (_, f) => (f === 5 ? 0.1 : 0.9)) };
    const { rows } = angleRows(
      { stabilizedBodyPartsData: moved, bodyPartLikelihoods: likelihoods },
      null,
      'left_to_right',
    );
    expect(rows[5]).not.toHaveProperty('shoulder');
    expect(rows[5]).not.toHaveProperty('elbow');
    expect(rows[5]).not.toHaveProperty('carpus');
    expect(rows[5]).toHaveProperty('hip');
    expect(rows[45]).not.toHaveProperty('stifle');
    expect(rows[45]).toHaveProperty('hip');
    expect(rows[45]).toHaveProperty('hock');
  });

  it('takes the precomputed rows moved by the pass offset, and says so when there is nothing', () => {
    const stored = {
      '0': {
        angles: [
          { frame: 0, shoulder: 100 },
          { frame: 1, shoulder: 120 },
        ],
      },
    };
    expect(angleRows({ chartData: stored }, null, 'left_to_right', 60)).toMatchObject({
      rows: [{ frame: 60 }, { frame: 61 }],
      fallback: [98, 122],
    });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(angleRows({}, null, 'left_to_right').rows).toEqual([]);
    expect(warn).toHaveBeenCalledWith('No body parts data available for angles chart');
    warn.mockRestore();
  });

  it('without a pass and without a frame count, the strip range ends at frame 0 and draws no bars', () => {
    const built = angleRows({ stabilizedBodyPartsData: tracks() }, null, 'left_to_right');
    const phases = { leftFront: [{ type: 'stance', start: 5, end: 20 }] };
    const frames = built.rows.map((row) => row.frame);
    expect(hasBars(phaseBars(phases, built.passRange, 0, frames))).toBe(false);
    const counted = angleRows({ stabilizedBodyPartsData: tracks(), frameCount: 60 }, null, 'left_to_right');
    expect(hasBars(phaseBars(phases, counted.passRange, 0, frames))).toBe(true);
  });
});

describe('edge outliers and the value axis', () => {
  const rowsOf = (n: number, first: number[], last: number[]): ChartRow[] =>
    Array.from({ length: n }, (_, frame) => ({ frame, v: 100 + (frame % 11) })).map((row, i) => {
      if (i < first.length) row.v = first[i]!;
      if (i >= n - last.length) row.v = last[i - (n - last.length)]!;
      return row;
    });

  it('with 40 rows, deletes the far values at each end up to the first one inside the band', () => {
    // The middle rows 10 to 29 run from 100 to 110: the band is 95 to 115.
    const rows = rowsOf(40, [10, 100, 10], [105, 200]);
    dropEdgeOutliers(rows, ['v']);
    expect(rows.map((row) => row.v).slice(0, 3)).toEqual([undefined, 100, 10]);
    expect(rows.map((row) => row.v).slice(-2)).toEqual([105, undefined]);
  });

  it('with 29 rows removes nothing', () => {
    const rows = rowsOf(29, [10], [200]);
    dropEdgeOutliers(rows, ['v']);
    expect(rows[0]?.v).toBe(10);
    expect(rows[28]?.v).toBe(200);
  });

  it('widens the shown series by 5 % and at least 2°, and falls back with every series hidden', () => {
    const rows: ChartRow[] = [
      { frame: 0, a: 100, b: 300 },
      { frame: 1, a: 140 },
    ];
    expect(angleDomain(rows, new Set(['a']), [0, 1])).toEqual([98, 142]);
    expect(angleDomain(rows, new Set(['a', 'b']), [0, 1])).toEqual([90, 310]);
    expect(angleDomain(rows, new Set(), [0, 1])).toEqual([0, 1]);
  });
});
