import { describe, expect, it } from 'vitest';
import {
  HEAD_BOBBING,
  headBobbing,
  PELVIS_BOBBING,
  pelvisBobbing,
  stepWindow,
  summariseBobbing,
  type Collected,
} from './bobbing';
import { at, bobbingAnalysis, LEFT, RIGHT, type Step } from './test-analyses';
import type { GaitAnalysis } from './types';

describe('headBobbing', () => {
  it('compares the mean drops of the two front feet', () => {
    // Right dips 3 against the left's 4: right drops 75 %, left 100 %.
    const result = headBobbing(bobbingAnalysis('head', at(LEFT, 4), at(RIGHT, 3)));
    expect(result).toMatchObject({
      leftDrop: 100,
      rightDrop: 75,
      difference: 25,
      severity: 'moderate',
      dropsLessSide: 'right',
      overall: 'moderate',
      overallSide: 'right',
      overallFrom: 'impact',
      strideByStride: false,
    });
    expect(result?.pushOff).toMatchObject({
      leftRise: 100,
      rightRise: 100,
      severity: 'none',
      risesLessSide: null,
    });
  });

  it('names the left side when the right steps drop more', () => {
    expect(headBobbing(bobbingAnalysis('head', at(LEFT, 2), at(RIGHT, 4)))?.dropsLessSide).toBe('left');
  });

  it('grades with the trot column at trot', () => {
    const result = headBobbing(bobbingAnalysis('head', at(LEFT, 4), at(RIGHT, 3), { gait: 'trot' }));
    expect(result?.severity).toBe('none');
    expect(result?.dropsLessSide).toBeNull();
  });

  it('needs two usable steps per foot', () => {
    expect(headBobbing(bobbingAnalysis('head', at([10], 4), at([30], 3)))).toBeNull();
  });

  it('ignores a pass with fewer than 10 frames of data', () => {
    const analysis = bobbingAnalysis('head', at(LEFT, 4), at(RIGHT, 3));
    analysis.chartData!['0']!.headBobbingY = analysis.chartData!['0']!.headBobbingY!.slice(0, 9);
    expect(headBobbing(analysis)).toBeNull();
  });

  it.each([
    { frames: 10, measured: true },
    { frames: 9, measured: false },
  ])('measures a pass with $frames frames of data: $measured', ({ frames, measured }) => {
    // Two steps per foot, each seen in two frames (rest before the impact, the dip after it), three
    // frames apart so that the smoothing leaves them as they are; the rest of the pass is sparse.
    const starts = { Leftfrontfoot: [10, 30], Rightfrontfoot: [20, 40] };
    const seen = [10, 20, 30, 40].flatMap((t0) => [
      { frame: t0 - 2, head: 10 },
      { frame: t0 + 1, head: 6 },
    ]);
    const rest = [60, 63].map((frame) => ({ frame, head: 10 })).slice(0, frames - seen.length);
    const analysis: GaitAnalysis = {
      gait: 'walk',
      passes: [{ startFrame: 0, endFrame: 99, direction: 'left_to_right' }],
      chartData: { '0': { headBobbingY: [...seen, ...rest] } },
      stepPositions: Object.fromEntries(
        Object.entries(starts).map(([foot, t0s]) => [foot, t0s.map((t0) => [t0, t0 + 2, t0 + 4])]),
      ),
    };
    expect(headBobbing(analysis) !== null).toBe(measured);
  });

  it.each([
    { range: 1.31, accepted: false },
    { range: 1.33, accepted: true },
    { range: 12, accepted: true },
    { range: 12.1, accepted: false },
  ])('takes a step of range $range against the typical 4: $accepted', ({ range, accepted }) => {
    // The accepted range runs from a third (1.32) to three times (12) the median range.
    const left = [...at(LEFT, 4), { start: 170, depth: range }];
    const result = headBobbing(bobbingAnalysis('head', left, at(RIGHT, 3), { frames: 300 }));
    expect(result?.leftSteps).toHaveLength(accepted ? 5 : 4);
  });

  it('leaves out steps whose range is far from the typical one, and steps without a range', () => {
    const left: Step[] = [
      ...at(LEFT, 4),
      { start: 170, depth: 0.5 }, // range 0.5, below a third of the typical 4
      { start: 210, depth: 13 }, // range 13, above three times 4
      { start: 250, depth: 4, mark: 252, end: 253 }, // t2 − t0 = 3: no range
    ];
    const result = headBobbing(bobbingAnalysis('head', left, at(RIGHT, 3), { frames: 300 }));
    expect(result?.leftSteps).toEqual([100, 100, 100, 100]);
  });

  it('falls back to the stabilised positions without chart series', () => {
    const chart = bobbingAnalysis('head', at(LEFT, 4), at(RIGHT, 3));
    const head = chart.chartData!['0']!.headBobbingY!.map((entry) => ({ x: 5, y: entry.head! }));
    const fallback: GaitAnalysis = { ...chart, chartData: {}, stabilizedBodyPartsData: { head } };
    expect(headBobbing(fallback)).toMatchObject({ leftDrop: 100, rightDrop: 75 });
  });
});

describe('pelvisBobbing', () => {
  it('judges the drops stride by stride', () => {
    // Right dips 9 against the left's 10: every neighbouring pair differs by −10.
    expect(pelvisBobbing(bobbingAnalysis('croup', at(LEFT, 10), at(RIGHT, 9)))).toMatchObject({
      difference: 10,
      severity: 'moderate',
      dropsLessSide: 'right',
      strideByStride: true,
    });
  });

  it('needs two alternating pairs, where the head needs only two steps per foot', () => {
    const left = at([10, 50], 10);
    const right = at([90, 130], 9);
    expect(pelvisBobbing(bobbingAnalysis('croup', left, right))).toBeNull();
    expect(headBobbing(bobbingAnalysis('head', left, right))).not.toBeNull();
  });
});

describe('stepWindow', () => {
  const series = new Map([
    [6, 10],
    [8, 7],
    [9, 5],
    [10, 5],
    [12, 9],
    [14, 11],
    [16, 10],
  ]);

  it('takes the first lowest frame around impact, the step range and the push-off peak', () => {
    // Impact window 6–12; low 5 first at frame 9; the other foot starts at 14.
    expect(stepWindow(series, [10, 15, 16], [20, 14])).toEqual({
      t0: 10,
      low: 5,
      top: 11,
      bottom: 5,
      range: 6,
      peakAfter: 11,
    });
  });

  it.each([
    ['none when the other foot starts one frame after the low', [10], null],
    ['none when the other foot starts after the step', [17], null],
    ['none when the first start after the low is too close, whatever follows', [10, 14], null],
    ['the highest value up to the first start after the low', [12, 14], 9],
  ])('gives as push-off peak %s', (_, otherStarts, peak) => {
    expect(stepWindow(series, [10, 15, 16], otherStarts)?.peakAfter).toBe(peak);
  });

  // Rest at 10 with one dip to 0: the low is the dip only when the dip lies in the impact window,
  // from 4 frames before the start to 40 % of the inner mark's distance after it (at least 2).
  it.each([
    { mark: 30, dipAt: 16, inside: true },
    { mark: 30, dipAt: 15, inside: false },
    { mark: 30, dipAt: 24, inside: true },
    { mark: 30, dipAt: 25, inside: false },
    { mark: 22, dipAt: 22, inside: true },
    { mark: 22, dipAt: 23, inside: false },
  ])(
    'sees a dip at $dipAt around the impact of a step from 20 marked at $mark: $inside',
    ({ mark, dipAt, inside }) => {
      const dipped = new Map(Array.from({ length: 31 }, (_, i) => [10 + i, 10 + i === dipAt ? 0 : 10]));
      expect(stepWindow(dipped, [20, mark, 40], [])?.low).toBe(inside ? 0 : 10);
    },
  );

  it('skips placeholder and too short steps, and steps without data around impact', () => {
    expect(stepWindow(series, [0, 0, 9], [])).toBeNull();
    expect(stepWindow(series, [10, 11, 16], [])).toBeNull();
    expect(stepWindow(series, [40, 45, 50], [])).toBeNull();
  });

  it('has no range for a step shorter than 4 frames', () => {
    expect(stepWindow(series, [10, 12, 13], [])).toMatchObject({ top: null, bottom: null, range: null });
  });
});

describe('summariseBobbing', () => {
  // Impact: the right side drops 8 % less (pelvis moderate at walk, dropsLessSide right).
  // Push-off: the left side rises 45 % less (severe for both tables at walk).
  const collected = (): Collected => ({
    drops: { left: [100, 100], right: [92, 92] },
    rises: { left: [50, 50], right: [95, 95] },
    strides: [-8, -8],
  });

  it('caps a pelvis push-off on the other side at moderate, which then does not win', () => {
    expect(summariseBobbing(collected(), PELVIS_BOBBING, 'walk')).toMatchObject({
      severity: 'moderate',
      dropsLessSide: 'right',
      pushOff: { severity: 'severe', risesLessSide: 'left', difference: 45 },
      pushOffCounted: 'moderate',
      pushOffCapped: true,
      overall: 'moderate',
      overallSide: 'right',
      overallFrom: 'impact',
    });
  });

  it('never caps a head push-off', () => {
    // Head impact of 8 % is no finding; the severe push-off wins.
    expect(summariseBobbing(collected(), HEAD_BOBBING, 'walk')).toMatchObject({
      severity: 'none',
      pushOffCounted: 'severe',
      pushOffCapped: false,
      overall: 'severe',
      overallSide: 'left',
      overallFrom: 'pushOff',
    });
  });

  it('lets a pelvis push-off on the impact side count in full', () => {
    const same = collected();
    same.rises = { left: [95, 95], right: [50, 50] };
    expect(summariseBobbing(same, PELVIS_BOBBING, 'walk')).toMatchObject({
      pushOffCounted: 'severe',
      overall: 'severe',
      overallSide: 'right',
      overallFrom: 'pushOff',
    });
  });

  it('caps a pelvis push-off when the impact shows nothing, and lets it win', () => {
    const even = collected();
    even.strides = [1, -1, 0];
    expect(summariseBobbing(even, PELVIS_BOBBING, 'walk')).toMatchObject({
      severity: 'none',
      dropsLessSide: null,
      pushOffCounted: 'moderate',
      pushOffCapped: true,
      overall: 'moderate',
      overallSide: 'left',
      overallFrom: 'pushOff',
    });
  });

  it('needs two rises per side for a push-off', () => {
    const few = collected();
    few.rises.left = [50];
    expect(summariseBobbing(few, PELVIS_BOBBING, 'walk')?.pushOff).toBeNull();
  });
});
