import { describe, expect, it } from 'vitest';
import {
  angleStats,
  footLowFrames,
  frontStanceFrames,
  headWitherAngleSeries,
  headWitherAsymmetry,
} from './head-wither';
import { passFrameMapper } from './passes';
import { strideAnalysis } from './test-analyses';
import type { ChartData, Point } from './types';

describe('passFrameMapper', () => {
  it('lays the passes end to end', () => {
    const map = passFrameMapper([
      { startFrame: 10, endFrame: 19 },
      { startFrame: 30, endFrame: 39 },
    ]);
    expect([10, 19, 30, 39].map(map)).toEqual([0, 9, 10, 19]);
    expect([9, 25, 40].map(map)).toEqual([null, null, null]);
  });

  it('maps through the first pass that holds the frame', () => {
    const map = passFrameMapper([
      { startFrame: 0, endFrame: 9 },
      { startFrame: 5, endFrame: 14 },
    ]);
    expect(map(7)).toBe(7);
    expect(map(12)).toBe(17);
  });

  it('is the identity without passes, and reads missing bounds as the whole video', () => {
    expect(passFrameMapper(undefined)(123)).toBe(123);
    expect(passFrameMapper([])(5)).toBe(5);
    expect(passFrameMapper([{ endFrame: 4 }, { startFrame: 10 }])(1000)).toBe(995);
  });
});

const HEAD_ABOVE_WITHERS = { head: { x: 110, y: 110 }, wither: { x: 100, y: 100 } };

function tracks(frames: { head: Point; wither: Point }[]) {
  return { head: frames.map((f) => f.head), wither: frames.map((f) => f.wither) };
}

describe('headWitherAngleSeries', () => {
  it('prefers the chart data, even when only one pass has it', () => {
    const passes = [
      { startFrame: 0, endFrame: 9 },
      { startFrame: 20, endFrame: 29 },
    ];
    const chartData: ChartData = { '1': { headWitherAngles: [{ frame: 2, angle: 31 }] } };
    const positions = tracks(Array.from({ length: 30 }, () => HEAD_ABOVE_WITHERS));
    expect(headWitherAngleSeries(positions, undefined, chartData, passes)).toEqual([
      { frame: 12, angle: 31 },
    ]);
  });

  it('reads the first pass of the chart data without passes', () => {
    const chartData: ChartData = { '0': { headWitherAngles: [{ frame: 4, angle: 20 }] } };
    expect(headWitherAngleSeries(undefined, undefined, chartData, undefined)).toEqual([
      { frame: 4, angle: 20 },
    ]);
  });

  it('computes the angle from positions with y upwards, skipping unusable frames', () => {
    const frames = [
      HEAD_ABOVE_WITHERS,
      { head: { x: 0, y: 0 }, wither: { x: 100, y: 100 } },
      { head: { x: 90, y: 90 }, wither: { x: 100, y: 100 } },
      { head: { x: 100, y: 100 }, wither: { x: 100, y: 100 } },
      HEAD_ABOVE_WITHERS,
      HEAD_ABOVE_WITHERS,
    ];
    // Index 4 is unlikely; index 5 lies beyond the likelihood list and counts.
    const likelihoods = { head: [0.9, 0.9, 0.9, 0.9, 0.29] };
    expect(headWitherAngleSeries(tracks(frames), likelihoods, undefined, undefined)).toEqual([
      { frame: 0, angle: 45 },
      { frame: 2, angle: -45 },
      { frame: 5, angle: 45 },
    ]);
  });

  it('keeps only frames inside a pass, on the concatenated axis', () => {
    const frames = Array.from({ length: 12 }, () => HEAD_ABOVE_WITHERS);
    const series = headWitherAngleSeries(tracks(frames), undefined, undefined, [
      { startFrame: 8, endFrame: 9 },
    ]);
    expect(series.map((s) => s.frame)).toEqual([0, 1]);
  });
});

describe('footLowFrames', () => {
  it('marks the troughs of a stepping foot', () => {
    // Up for 10 frames, down (stance, low y) for 10, repeated.
    const track = Array.from({ length: 80 }, (_, i) => ({ x: i, y: Math.floor(i / 10) % 2 === 0 ? 50 : 0 }));
    const low = footLowFrames(track);
    expect(low.has(15)).toBe(true);
    expect(low.has(35)).toBe(true);
    expect(low.has(5)).toBe(false);
    expect(low.has(25)).toBe(false);
  });

  it('finds nothing on a flat or short track', () => {
    expect(footLowFrames(Array.from({ length: 50 }, (_, i) => ({ x: i, y: 10 + (i % 2) * 0.5 })))).toEqual(
      new Set(),
    );
    expect(footLowFrames(Array.from({ length: 9 }, (_, i) => ({ x: i, y: i * 10 })))).toEqual(new Set());
  });

  it.each([
    { length: 9, low: [] },
    { length: 10, low: [0, 1, 2, 3] },
  ])('needs 10 entries to find low ones: a rising track of $length', ({ length, low }) => {
    expect([...footLowFrames(Array.from({ length }, (_, i) => ({ x: i, y: i * 10 })))]).toEqual(low);
  });

  // Rest at 50 with a shallow stance at 40 around entry 30 and a deep one at 0 further on. The
  // shallow stance is low only while the deep one stays outside the local window of entry 30: half
  // of max(30, a quarter of the track) on either side. The deep stance's smoothed edge reaches 30
  // one entry before it starts.
  it.each([
    { length: 100, deepFrom: 47, low: true },
    { length: 100, deepFrom: 46, low: false },
    { length: 200, deepFrom: 57, low: true },
    { length: 200, deepFrom: 56, low: false },
  ])(
    'judges a shallow stance against its local range: $length entries, deep stance from $deepFrom',
    ({ length, deepFrom, low }) => {
      const y = (i: number) => (i >= 25 && i < 35 ? 40 : i >= deepFrom && i < deepFrom + 10 ? 0 : 50);
      const track = Array.from({ length }, (_, i) => ({ x: i, y: y(i) }));
      expect(footLowFrames(track).has(30)).toBe(low);
    },
  );

  // A trough at 0 near a level stretch in a track resting at `rest`: the stretch is low when it lies
  // in the lowest 35 % of the local range, and nothing is low when that range is below 1.
  it.each([
    { rest: 100, level: 35, low: true },
    { rest: 100, level: 36, low: false },
    { rest: 1, level: 0.35, low: true },
    { rest: 0.9, level: 0.3, low: false },
  ])(
    'marks a level of $level between a trough at 0 and rest at $rest as low: $low',
    ({ rest, level, low }) => {
      const y = (i: number) => (i >= 10 && i < 20 ? 0 : i >= 25 && i < 35 ? level : rest);
      const track = Array.from({ length: 40 }, (_, i) => ({ x: i, y: y(i) }));
      expect(footLowFrames(track).has(29)).toBe(low);
    },
  );

  it('stands in for missing stance phases', () => {
    const track = Array.from({ length: 40 }, (_, i) => ({ x: i, y: i >= 20 && i < 30 ? 0 : 50 }));
    const { left, right } = frontStanceFrames({
      stabilizedBodyPartsData: { leftfrontfoot: track },
      stanceSwingPhases: { rightFront: [{ type: 'stance', start: 2, end: 3 }] },
    });
    expect(left.has(25)).toBe(true);
    expect([...right]).toEqual([2, 3]);
  });
});

describe('headWitherAsymmetry', () => {
  it('compares the stance means against the stride range', () => {
    // Stride range 12 − 8 = 4°; right stance 1° higher is 25 % of it.
    expect(headWitherAsymmetry(strideAnalysis(10, 11))).toEqual({
      leftStanceMean: 10,
      rightStanceMean: 11,
      asymmetry: 1,
      strideRange: 4,
      rangePct: 25,
      severity: 'moderate',
      higherSide: 'right',
    });
  });

  it('counts a frame in both front stances for neither side', () => {
    const analysis = strideAnalysis(10, 11);
    analysis.stanceSwingPhases.rightFront.push({ type: 'stance', start: 4, end: 4 });
    analysis.chartData['0'].headWitherAngles[4]!.angle = 100;
    const result = headWitherAsymmetry(analysis);
    expect(result.leftStanceMean).toBe(10);
    expect(result.rightStanceMean).toBe(11);
  });

  it('falls back to the percentile spread with fewer than two usable strides', () => {
    const analysis = strideAnalysis(10, 11);
    analysis.stanceSwingPhases.leftFront = [{ type: 'stance', start: 0, end: 4 }];
    // Sorted angles: 15 × 8, 15 × 10, 15 × 11 (from 60 frames), 15 × 12; ranks 3 and 56.
    expect(headWitherAsymmetry(analysis).strideRange).toBe(4);
  });

  it('is not measured with too little data', () => {
    const result = headWitherAsymmetry({
      chartData: { '0': { headWitherAngles: [{ frame: 1, angle: 10 }] } },
      stanceSwingPhases: { leftFront: [{ type: 'stance', start: 0, end: 2 }] },
    });
    expect(result).toMatchObject({ strideRange: null, rangePct: null, severity: 'none', higherSide: null });
    expect(result.leftStanceMean).toBe(10);
  });

  it('answers not measured for an empty analysis', () => {
    expect(headWitherAsymmetry({})).toEqual({
      leftStanceMean: null,
      rightStanceMean: null,
      asymmetry: null,
      strideRange: null,
      rangePct: null,
      severity: 'none',
      higherSide: null,
    });
  });
});

describe('angleStats', () => {
  // The population deviation is 3.46; the sample one would be 3.99.
  it('rounds the mean, median and deviation, not the extremes', () => {
    const series = [1.111, 2.222, 3.333, 10.001].map((angle, frame) => ({ frame, angle }));
    expect(angleStats(series)).toEqual({ mean: 4.17, median: 2.78, min: 1.111, max: 10.001, stdDev: 3.46 });
    expect(angleStats([])).toBeNull();
  });
});
