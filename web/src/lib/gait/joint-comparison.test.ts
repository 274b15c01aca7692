import { describe, expect, it } from 'vitest';
import { compareMetric, jointAngleValues, jointComparison, robustMean } from './joint-comparison';
import { jointsLegMap, jointVerdict } from './joint-findings';
import { legStrides, passesWithAngles, strideValues } from './joint-strides';
import { jointAnalysis } from './test-analyses';
import type { GaitAnalysis } from './types';

const NO_OFFSET = { offset: 0, sessionSd: 0 };

describe('strides', () => {
  it('pairs a stance with a swing that starts at most 2 frames after it ends', () => {
    expect(
      legStrides([
        { type: 'swing', start: 33, end: 40 },
        { type: 'stance', start: 0, end: 10 },
        { type: 'swing', start: 12, end: 19 },
        { type: 'stance', start: 20, end: 30 },
      ]),
    ).toEqual([{ start: 0, end: 19 }]);
  });

  const pass = (values: (number | null)[]) =>
    passesWithAngles({
      passes: [{ startFrame: 0, endFrame: 99, direction: 'left_to_right' }],
      chartData: { '0': { angles: values.map((hock, frame) => ({ frame, hock })) } },
    })[0]!;

  it.each([
    ['10 frames with 5 angles', 10, 5, 0],
    ['20 frames with 11 angles', 20, 11, 0],
    ['20 frames with 12 angles', 20, 12, 1],
  ])('a stride of %s counts %d times', (_, frames, filled, counted) => {
    const angles = Array.from({ length: frames }, (_, i) => (i < filled ? 100 + i : null));
    expect(strideValues(pass(angles), [{ start: 0, end: frames - 1 }], 'hock')).toHaveLength(counted);
  });

  it('counts only strides wholly inside the pass', () => {
    const angles = Array.from({ length: 100 }, (_, i) => 100 + (i % 7));
    expect(strideValues(pass(angles), [{ start: 90, end: 109 }], 'hock')).toEqual([]);
    expect(strideValues(pass(angles), [{ start: 0, end: 9 }], 'hock')).toEqual([
      { open: 106, closed: 100, range: 6 },
    ]);
  });
});

describe('robustMean', () => {
  it.each([
    [[10, 10, 10, 10, 50], { mean: 10, se: 0 }],
    [[10, 12], { mean: 11, se: 1 }],
    [[10], null],
    [[], null],
  ])('of %j is %j', (values, expected) => {
    expect(robustMean(values)).toEqual(expected);
  });

  it('keeps values within three scaled deviations, at least 3 degrees', () => {
    // Median 10, deviation 0: the limit is 3, so 13 stays and 13.1 goes.
    expect(robustMean([10, 10, 10, 13])?.mean).toBe(10.75);
    expect(robustMean([10, 10, 10, 13.1])?.mean).toBe(10);
  });

  it.each([
    { outlier: 18.89, kept: true },
    { outlier: 18.9, kept: false },
  ])('scales the deviation by 1.4826: $outlier is kept: $kept', ({ outlier, kept }) => {
    // Median 10, median absolute deviation 2: the limit is 3 × 1.4826 × 2 = 8.8956.
    const values = [8, 8, 10, 10, 12, 12, outlier];
    expect(robustMean(values)?.mean).toBeCloseTo(kept ? (60 + outlier) / 7 : 10, 9);
  });
});

describe('compareMetric', () => {
  it('is never beyond the usual range below 3 degrees', () => {
    expect(compareMetric('Elbow', 'open', 2.9, 0, 0, NO_OFFSET).beyondUsual).toBe(false);
    expect(compareMetric('Elbow', 'open', 3, 0, 0, NO_OFFSET).beyondUsual).toBe(true);
  });

  it('moves each mean by half the offset', () => {
    expect(compareMetric('Hip', 'range', 30, 20, 1.2, { offset: 4, sessionSd: 1.6 })).toEqual({
      left: 28,
      right: 22,
      diff: 6,
      measuredDiff: 10,
      se: 1.2,
      usualRange: 5,
      beyondUsual: true,
      side: 'right',
    });
  });

  it.each([
    ['Elbow', 'open', 'left'],
    ['Elbow', 'range', 'left'],
    ['Elbow', 'closed', 'right'],
    ['FrontFetlock', 'open', 'right'],
    ['HindFetlock', 'closed', 'right'],
    ['HindFetlock', 'range', 'left'],
  ] as const)('a smaller left %s %s points to the %s side', (joint, metric, side) => {
    expect(compareMetric(joint, metric, 10, 20, 0, NO_OFFSET).side).toBe(side);
  });
});

describe('jointComparison', () => {
  it('finds nothing beyond the usual range in an even horse', () => {
    const comparison = jointComparison(jointAnalysis());
    expect(comparison.reliable).toBe(true);
    expect(comparison.anyBeyond).toBe(false);
    expect(comparison.items.map((item) => [item.joint, item.pair, item.beyond])).toEqual([
      ['Shoulder', 'front', null],
      ['Elbow', 'front', null],
      ['Carpus', 'front', null],
      ['FrontFetlock', 'front', null],
      ['Hip', 'hind', null],
      ['Stifle', 'hind', null],
      ['Hock', 'hind', null],
      ['HindFetlock', 'hind', null],
    ]);
    expect(comparison.calibration).toEqual({ analyses: 141, horses: 48, users: 29, date: '2026-11-16' });
    expect(jointVerdict(jointAnalysis())).toBe('green');
  });

  it('reports a left elbow that opens 20 degrees less', () => {
    const comparison = jointComparison(jointAnalysis({ left: { elbow: 120 }, right: { elbow: 140 } }));
    const elbow = comparison.items.find((item) => item.joint === 'Elbow');
    // Built-in elbow calibration: open −3 / 4.6, closed −5.3 / 4.3, range 3.2 / 5.9.
    expect(elbow).toEqual({
      joint: 'Elbow',
      pair: 'front',
      metrics: {
        open: {
          left: 141.5,
          right: 158.5,
          diff: -17,
          measuredDiff: -20,
          se: 0,
          usualRange: 11.5,
          beyondUsual: true,
          side: 'left',
        },
        closed: {
          left: 102.7,
          right: 117.4,
          diff: -14.7,
          measuredDiff: -20,
          se: 0,
          usualRange: 10.8,
          beyondUsual: true,
          side: 'right',
        },
        range: {
          left: 38.4,
          right: 41.6,
          diff: -3.2,
          measuredDiff: 0,
          se: 0,
          usualRange: 14.8,
          beyondUsual: false,
          side: 'left',
        },
      },
      beyond: 'open',
      side: 'left',
    });
    expect(comparison.anyBeyond).toBe(true);
  });

  it('compares a fetlock over both directions', () => {
    const analysis = jointAnalysis({ fetlocks: { leftFrontFetlock: 210, rightFrontFetlock: 200 } });
    const fetlock = jointComparison(analysis).items.find((item) => item.joint === 'FrontFetlock');
    // Open: 10 − 1.1 = 8.9 against 2.5 × 3.3 = 8.25.
    expect(fetlock?.metrics.open).toMatchObject({
      diff: 8.9,
      usualRange: 8.3,
      beyondUsual: true,
      side: 'left',
    });
    expect(fetlock?.beyond).toBe('open');
  });

  it('is not reliable for a horse filmed in one direction', () => {
    const analysis = jointAnalysis({ directions: ['left_to_right', 'left_to_right'] });
    expect(jointComparison(analysis)).toMatchObject({ items: [], reliable: false, anyBeyond: false });
    expect(jointVerdict(analysis)).toBe('grey');
  });
});

describe('jointAngleValues', () => {
  it('gives the calibrated mean and the number of strides per side', () => {
    const values = jointAngleValues(jointAnalysis({ directions: ['right_to_left'] }));
    // The left elbow opens to 170 in five strides; the right side was not filmed.
    expect(values.Elbow.open).toEqual({ left: { value: 171.5, steps: 5 }, right: { value: null, steps: 0 } });
    // Fetlocks are seen on both legs in every pass: 220 − 1.1 / 2 and 220 + 1.1 / 2.
    expect(values.FrontFetlock.open).toEqual({
      left: { value: 219.5, steps: 5 },
      right: { value: 220.6, steps: 5 },
    });
  });
});

describe('jointVerdict and jointsLegMap', () => {
  const beyondLeftElbow = (findings?: GaitAnalysis['findings']): GaitAnalysis => ({
    ...jointAnalysis({ left: { elbow: 120 }, right: { elbow: 140 } }),
    findings,
  });

  it('marks the leg of a joint beyond the usual range as moderate', () => {
    expect(jointVerdict(beyondLeftElbow())).toBe('orange');
    expect(jointsLegMap(beyondLeftElbow())).toEqual({
      legs: { leftFront: 'moderate', rightFront: 'none', leftHind: 'none', rightHind: 'none' },
      severity: 'moderate',
      greyReason: null,
    });
  });

  it('marks it severe when the backend says "red" and the finding was seen before', () => {
    const history = { joints: [{ joint: 'Elbow', metric: 'open', side: 'left', dates: ['2026-01-10'] }] };
    expect(jointsLegMap(beyondLeftElbow({ jointVerdict: 'red', history })).legs.leftFront).toBe('severe');
    expect(jointsLegMap(beyondLeftElbow({ jointVerdict: 'red' })).legs.leftFront).toBe('moderate');
  });

  it('takes the verdict from the comparison when the findings do not parse', () => {
    expect(jointVerdict(beyondLeftElbow('{"jointVerdict": "red"'))).toBe('orange');
  });

  it('is grey for one direction, or without angle data', () => {
    const oneWay = jointsLegMap(jointAnalysis({ directions: ['right_to_left'] }));
    expect(oneWay).toMatchObject({ severity: 'grey', greyReason: 'oneDirection' });
    expect(jointsLegMap({})).toMatchObject({ severity: 'grey', greyReason: 'noData' });
  });
});
