import { describe, expect, it } from 'vitest';
import { median, nearestRankPercentile, roundHalfUp } from './math';

describe('roundHalfUp', () => {
  it.each([
    [0.5, 0, 1],
    [1.5, 0, 2],
    [2.5, 0, 3],
    [-0.5, 0, 0],
    [-1.5, 0, -1],
    [-2.5, 0, -2],
    [2.4999, 0, 2],
    [0.05, 1, 0.1],
    [0.15, 1, 0.2],
    [-0.15, 1, -0.1],
    [1.005, 2, 1.01],
    [2.675, 2, 2.68],
    // The difference of two one-decimal means, as floating point gives it.
    [4.6 - 1.6, 1, 3],
    [12.345, 0, 12],
  ])('rounds %d to %d decimals as %d', (value, decimals, expected) => {
    expect(roundHalfUp(value, decimals)).toBe(expected);
  });

  it('never answers negative zero', () => {
    expect(Object.is(roundHalfUp(-0.4), 0)).toBe(true);
  });

  it('passes non-finite values through', () => {
    expect(roundHalfUp(NaN)).toBeNaN();
    expect(roundHalfUp(Infinity)).toBe(Infinity);
  });
});

describe('median and percentiles', () => {
  it.each([
    [[3, 1, 2], 2],
    [[4, 1, 3, 2], 2.5],
    [[], 0],
  ])('median of %j is %d', (values, expected) => {
    expect(median(values)).toBe(expected);
  });

  it('picks the element at the rounded rank, without interpolating', () => {
    const sorted = Array.from({ length: 11 }, (_, i) => i * 10);
    // round(0.05 × 10) = round(0.5) = 1 and round(0.95 × 10) = round(9.5) = 10.
    expect(nearestRankPercentile(sorted, 5)).toBe(10);
    expect(nearestRankPercentile(sorted, 95)).toBe(100);
    expect(nearestRankPercentile([7], 50)).toBe(7);
  });
});
