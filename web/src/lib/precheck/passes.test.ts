import { describe, expect, it } from 'vitest';
import {
  countReversals,
  detectPasses,
  fillTrackGaps,
  longestStillSeconds,
  mergeContinuedPasses,
  summarizeCentroidMotion,
  summarizeHorseSize,
  trackDirection,
} from './passes';
import { pass } from './test-support';

const constant = (value: number, length: number) => Array<number>(length).fill(value);

describe('fillTrackGaps', () => {
  it.each([
    {
      name: 'fills a gap of three linearly',
      track: [0.4, null, null, null, 0.52],
      edge: false,
      filled: [0.4, 0.43, 0.46, 0.49, 0.52],
    },
    {
      name: 'leaves a gap of four open',
      track: [0.4, null, null, null, null, 0.52],
      edge: false,
      filled: [0.4, null, null, null, null, 0.52],
    },
    {
      name: 'never fills a run at either end',
      track: [null, 0.4, 0.5, null],
      edge: false,
      filled: [null, 0.4, 0.5, null],
    },
    {
      name: 'leaves a horse that left and came back at the left edge',
      track: [0.12, 0.08, null, null, 0.07, 0.11],
      edge: true,
      filled: [0.12, 0.08, null, null, 0.07, 0.11],
    },
    {
      name: 'bridges the same gap without the edge check',
      track: [0.12, 0.08, null, null, 0.07, 0.11],
      edge: false,
      filled: [0.12, 0.08, 0.0767, 0.0733, 0.07, 0.11],
    },
    {
      name: 'bridges a horse that keeps going along the edge',
      track: [0.19, 0.16, null, null, 0.07, 0.04],
      edge: true,
      filled: [0.19, 0.16, 0.13, 0.1, 0.07, 0.04],
    },
    {
      name: 'bridges a turn whose changes are under the noise',
      track: [0.12, 0.11, null, 0.1, 0.11],
      edge: true,
      filled: [0.12, 0.11, 0.105, 0.1, 0.11],
    },
  ])('$name', ({ track, edge, filled }) => {
    const result = fillTrackGaps(track, 3, edge);
    expect(result).toHaveLength(filled.length);
    result.forEach((value, i) => {
      if (filled[i] === null) expect(value).toBeNull();
      else expect(value).toBeCloseTo(filled[i]!, 4);
    });
  });

  it('finds the direction from the first and last value present', () => {
    expect(trackDirection([0.5, null, 0.53], 0, 2)).toBe(1);
    expect(trackDirection([0.5, null, 0.49], 0, 2)).toBe(0);
    expect(trackDirection([null, 0.5, null], 0, 2)).toBe(0);
    expect(trackDirection([0.3, 0.2, 0.1], 0, 2)).toBe(-1);
  });
});

describe('countReversals', () => {
  it.each([
    { values: [0.5, 0.6, 0.55, 0.4, 0.5], reversals: 2 },
    { values: [0.1, 0.2, 0.3, 0.9], reversals: 0 },
    { values: [0.5, 0.55, 0.45, 0.52], reversals: 0 },
    { values: [], reversals: 0 },
  ])('$values gives $reversals', ({ values, reversals }) => {
    expect(countReversals(values, 0.08)).toBe(reversals);
  });
});

describe('longestStillSeconds', () => {
  const points = (xs: number[], times = xs.map((_, i) => i * 0.5)) => xs.map((x, i) => ({ t: times[i]!, x }));

  it('measures the longest stretch within 0.04', () => {
    expect(longestStillSeconds(points([0.1, 0.3, 0.31, 0.33, 0.335, 0.5]), 0.75)).toBeCloseTo(1.5);
  });

  // 0 and 0.04 are exactly 0.04 apart in binary as well: a span of 0.04 is no longer still.
  it.each([
    { span: 0.03, xs: [0.3, 0.3, 0.3, 0.33, 0.33, 0.33], seconds: 2.5 },
    { span: 0.04, xs: [0, 0, 0, 0.04, 0.04, 0.04], seconds: 1 },
  ])('finds $seconds s still where the points span $span', ({ xs, seconds }) => {
    expect(longestStillSeconds(points(xs), 0.75)).toBeCloseTo(seconds);
  });

  it('starts afresh after a time gap', () => {
    const times = [0, 0.5, 1, 3, 3.5];
    expect(longestStillSeconds(points([0.3, 0.3, 0.3, 0.3, 0.3], times), 0.75)).toBeCloseTo(1);
  });
});

describe('detectPasses', () => {
  it('splits a run that turns back into two passes sharing the turning frame', () => {
    const x = [0.1, 0.25, 0.4, 0.55, 0.8, 0.6, 0.45, 0.3, 0.2, 0.15];
    const { passes } = detectPasses(x, constant(0.5, 10), constant(0.3, 10), [], 100, 3, 0.2);
    expect(passes.map((p) => [p.direction, p.startMs, p.endMs])).toEqual([
      ['leftToRight', 0, 400],
      ['rightToLeft', 400, 900],
    ]);
  });

  it('calls a pass that travels less than the least travel static', () => {
    const { passes } = detectPasses(
      [0.4, 0.45, 0.5, 0.59],
      constant(0.5, 4),
      constant(0.3, 4),
      [],
      100,
      3,
      0.2,
    );
    expect(passes).toHaveLength(1);
    expect(passes[0]!.direction).toBe('static');
    expect(passes[0]!.travelFraction).toBeCloseTo(0.19);
  });

  it('drops runs shorter than the least number of frames', () => {
    const x = [0.05, 0.5, null, null, null, null, 0.2, 0.4, 0.6];
    const { passes } = detectPasses(x, constant(0.5, 9), constant(0.3, 9), [], 100);
    expect(passes.map((p) => p.startMs)).toEqual([600]);
  });

  it('measures a steady crossing', () => {
    const x = [0.05, 0.15, 0.25, 0.35, 0.45, 0.55, 0.65, 0.75, 0.85, 0.95];
    const y = [0.5, 0.5, 0.5, 0.52, 0.54, 0.56, 0.58, 0.6, 0.6, 0.6];
    const h = [0.2, 0.2, 0.2, 0.22, 0.24, 0.26, 0.28, 0.3, 0.3, 0.3];
    const [crossing] = detectPasses(x, y, h, constant(0.1, 10), 100).passes;
    expect(crossing).toMatchObject({
      direction: 'leftToRight',
      startMs: 0,
      endMs: 900,
      enteredFromEdge: true,
      exitedFromEdge: true,
      stillS: 0,
    });
    expect(crossing!.speedCv).toBeCloseTo(0);
    expect(crossing!.travelFraction).toBeCloseTo(0.9);
    expect(crossing!.speed).toBeCloseTo(1);
    // Frames 1 to 8 are usable (0 and 9 lie at the edges).
    expect(crossing!.yDrift).toBeCloseTo(0.1);
    expect(crossing!.sizeChange).toBeCloseTo(0.1);
    expect(crossing!.sizeRatio).toBeCloseTo(1.5);
    expect(crossing!.medianH).toBeCloseTo(0.25);
  });

  it('measures the steps inside the frame only, when there are enough', () => {
    // The partly visible box at the edge jumps; the horse inside moves steadily.
    const x = [0.02, 0.2, 0.3, 0.4, 0.5, 0.6, 0.98];
    const [crossing] = detectPasses(x, constant(0.5, 7), constant(0.3, 7), [], 100).passes;
    expect(crossing!.speedCv).toBeCloseTo(0);
  });

  it('measures the unsteadiness as the population deviation of the steps over their mean', () => {
    // Steps 0.1, 0.2, 0.1, 0.2: mean 0.15, deviation 0.05 over all four (0.058 for a sample).
    const [crossing] = detectPasses(
      [0.2, 0.3, 0.5, 0.6, 0.8],
      constant(0.5, 5),
      constant(0.3, 5),
      [],
      100,
    ).passes;
    expect(crossing!.speedCv).toBeCloseTo(1 / 3, 6);
  });

  it('finds a stop inside a pass', () => {
    const x = [0.05, 0.2, 0.35, 0.5, 0.5, 0.51, 0.5, 0.51, 0.5, 0.65, 0.8, 0.95];
    const [crossing] = detectPasses(x, constant(0.5, 12), constant(0.3, 12), [], 500).passes;
    expect(crossing!.stillS).toBeCloseTo(2.5);
  });

  it('joins the pieces of a pass interrupted by a pause out of view', () => {
    const x = [0.02, 0.12, 0.22, 0.32, 0.42, ...Array<null>(4).fill(null), 0.45, 0.46, 0.46, 0.47];
    x.push(...Array<null>(4).fill(null), 0.5, 0.62, 0.74, 0.86, 0.98);
    const n = x.length;
    const { passes } = detectPasses(x, constant(0.5, n), constant(0.3, n), [], 100);
    expect(passes).toHaveLength(1);
    expect(passes[0]).toMatchObject({ direction: 'leftToRight', startMs: 0, endMs: (n - 1) * 100 });
    // The travel of the static stretch between them does not count.
    expect(passes[0]!.travelFraction).toBeCloseTo(0.4 + 0.48);
  });

  it.each([
    {
      name: 'a track beginning with the horse inside',
      x: [0.5, 0.6, 0.7, 0.95],
      started: true,
      ended: false,
    },
    { name: 'a track ending with the horse inside', x: [0.05, 0.3, 0.5, 0.6], started: false, ended: true },
    {
      name: 'a track with the horse out of view at both ends',
      x: [null, 0.05, 0.5, 0.95, null],
      started: false,
      ended: false,
    },
    { name: 'an empty track', x: [], started: false, ended: false },
  ])('tells $name', ({ x, started, ended }) => {
    const n = x.length;
    const result = detectPasses(x, constant(0.5, n), constant(0.3, n), [], 100);
    expect([result.startedInside, result.endedInside]).toEqual([started, ended]);
  });

  it('counts a box whose side reaches the edge as at the edge', () => {
    const x = [0.12, 0.3, 0.5, 0.7, 0.88];
    const wide = detectPasses(x, constant(0.5, 5), constant(0.3, 5), constant(0.2, 5), 100).passes[0]!;
    const narrow = detectPasses(x, constant(0.5, 5), constant(0.3, 5), constant(0.1, 5), 100).passes[0]!;
    expect([wide.enteredFromEdge, wide.exitedFromEdge]).toEqual([true, true]);
    expect([narrow.enteredFromEdge, narrow.exitedFromEdge]).toEqual([false, false]);
  });
});

describe('mergeContinuedPasses', () => {
  it('joins a pass ending inside with the next one going on the same way, across static stretches', () => {
    const first = pass({
      startMs: 0,
      endMs: 2000,
      exitedFromEdge: false,
      travelFraction: 0.5,
      speed: 0.2,
      stillS: 0.5,
    });
    const pause = pass({
      direction: 'static',
      startMs: 2100,
      endMs: 4000,
      travelFraction: 0.01,
      stillS: 1.9,
    });
    const rest = pass({
      startMs: 4100,
      endMs: 5100,
      enteredFromEdge: false,
      travelFraction: 0.6,
      speed: 0.5,
      medianH: 0.5,
    });
    const [merged, ...others] = mergeContinuedPasses([first, pause, rest]);
    expect(others).toEqual([]);
    expect(merged).toMatchObject({
      direction: 'leftToRight',
      startMs: 0,
      endMs: 5100,
      travelFraction: 1,
      enteredFromEdge: true,
      exitedFromEdge: true,
      stillS: 1.9,
    });
    expect(merged!.speed).toBeCloseTo((0.2 * 2000 + 0.5 * 1000) / 3000);
    expect(merged!.medianH).toBeCloseTo((0.3 * 2000 + 0.5 * 1000) / 3000);
  });

  it('keeps passes apart when the next one turns back or begins at an edge', () => {
    const ending = pass({ endMs: 2000, exitedFromEdge: false });
    const pause = pass({ direction: 'static', startMs: 2100, endMs: 3000 });
    const back = pass({ direction: 'rightToLeft', startMs: 3100, endMs: 5000, enteredFromEdge: false });
    const fresh = pass({ startMs: 3100, endMs: 5000 });
    expect(mergeContinuedPasses([ending, pause, back])).toEqual([ending, pause, back]);
    expect(mergeContinuedPasses([ending, fresh])).toEqual([ending, fresh]);
  });
});

describe('track summaries', () => {
  it('summarises the horse size over the gaps it fills', () => {
    expect(summarizeHorseSize([0.2, null, 0.3, 0.4, 0.25])).toEqual({
      min: 0.2,
      max: 0.4,
      range: 0.2,
      ratio: 2,
      reversals: 1,
    });
    expect(summarizeHorseSize([null, null])).toEqual({ min: 0, max: 0, range: 0, ratio: 0, reversals: 0 });
  });

  it('counts how often the horse turned', () => {
    expect(summarizeCentroidMotion([0.1, 0.5, 0.9, null, 0.5, 0.1, 0.5])).toEqual({ xReversals: 2 });
  });
});
