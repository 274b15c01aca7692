import { describe, expect, it } from 'vitest';
import { hasBars, phaseBars } from './phase-strip';

describe('phase strip bars', () => {
  // The pass runs over whole-video frames 100 to 159 and starts at 60 on the chart's axis; the
  // chart's rows run from 62 to 115.
  const pass = { startFrame: 100, endFrame: 159 };
  const rowFrames = Array.from({ length: 54 }, (_, i) => 62 + i);

  it.each([
    [
      'starts before the pass',
      { type: 'stance', start: 90, end: 110 },
      [{ start: 62, end: 70, type: 'stance' }],
    ],
    [
      'lies inside the pass',
      { type: 'swing', start: 120, end: 130 },
      [{ start: 80, end: 90, type: 'swing' }],
    ],
    [
      'ends after the rows',
      { type: 'stance', start: 150, end: 170 },
      [{ start: 110, end: 115, type: 'stance' }],
    ],
    ['lies wholly outside', { type: 'stance', start: 10, end: 99 }, []],
    ['is one frame long', { type: 'stance', start: 120, end: 120 }, []],
  ])('a phase that %s', (_, phase, expected) => {
    expect(phaseBars({ leftHind: [phase] }, pass, 60, rowFrames).leftHind).toEqual(expected);
  });

  it('keeps every phase without a pass, cut to the rows', () => {
    const bars = phaseBars({ rightFront: [{ type: 'swing', start: 0, end: 400 }] }, null, 0, [5, 6, 7]);
    expect(bars.rightFront).toEqual([{ start: 5, end: 7, type: 'swing' }]);
  });

  it('has no bars while the chart has no rows', () => {
    expect(hasBars(phaseBars({ rightFront: [{ type: 'stance', start: 0, end: 9 }] }, null, 0, []))).toBe(
      false,
    );
  });
});
