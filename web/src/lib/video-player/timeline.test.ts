import { describe, expect, it } from 'vitest';
import { clampTime, formatClock, frameAt } from './timeline';

describe('frameAt', () => {
  it.each([
    { seconds: 0, duration: 0, frame: 0 },
    { seconds: 3.5, duration: 0, frame: 0 },
    { seconds: 3.5, duration: Number.NaN, frame: 0 },
    { seconds: 3.5, duration: Number.POSITIVE_INFINITY, frame: 0 },
    { seconds: 1 / 30, duration: 2, frame: 1 },
    { seconds: 0.999, duration: 2, frame: 29 },
    { seconds: 1.5, duration: 2, frame: 45 },
    // The last frame of a 2 s video at 30 fps is 59, even at its very end.
    { seconds: 2, duration: 2, frame: 59 },
    { seconds: -0.5, duration: 2, frame: 0 },
    { seconds: Number.NaN, duration: 2, frame: 0 },
    // A video shorter than a frame still has frame 0.
    { seconds: 0.01, duration: 0.01, frame: 0 },
  ])('at $seconds s of $duration s: frame $frame', ({ seconds, duration, frame }) => {
    expect(frameAt(seconds, duration, 30)).toBe(frame);
  });
});

describe('formatClock', () => {
  it.each([
    [0, '0:00'],
    [9.99, '0:09'],
    [61, '1:01'],
    [754.2, '12:34'],
    [Number.NaN, '0:00'],
    [Number.POSITIVE_INFINITY, '0:00'],
    [-3, '0:00'],
  ])('%s s reads %s', (seconds, text) => {
    expect(formatClock(seconds)).toBe(text);
  });
});

describe('clampTime', () => {
  it.each([
    [-1, 10, 0],
    [4, 10, 4],
    [11, 10, 10],
    [3, Number.NaN, 0],
  ])('%s s within %s s is %s s', (seconds, duration, clamped) => {
    expect(clampTime(seconds, duration)).toBe(clamped);
  });
});
