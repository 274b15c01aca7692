import { describe, expect, it } from 'vitest';
import { nextPlaybackRate, PLAYBACK_SPEEDS, speedLabel } from './speeds';

describe('playback speeds', () => {
  it('are the five speeds with their labels, slowest first', () => {
    expect(PLAYBACK_SPEEDS).toEqual([
      { label: '0.25x', rate: 0.25 },
      { label: '0.5x', rate: 0.5 },
      { label: '1x', rate: 1 },
      { label: '1.5x', rate: 1.5 },
      { label: '2x', rate: 2 },
    ]);
  });

  it.each([
    [0.25, 0.5],
    [0.5, 1],
    [1, 1.5],
    [1.5, 2],
    [2, 0.25],
    // A rate set from outside the list continues with the first.
    [0.75, 0.25],
    [3, 0.25],
  ])('after %s comes %s', (rate, next) => {
    expect(nextPlaybackRate(rate)).toBe(next);
  });

  it.each([
    [0.25, '0.25x'],
    [1, '1x'],
    [0.75, '0.75x'],
    [3, '3x'],
  ])('%s is labelled %s', (rate, label) => {
    expect(speedLabel(rate)).toBe(label);
  });
});
