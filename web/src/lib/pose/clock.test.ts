import { describe, expect, it } from 'vitest';
import {
  CLOCK_SNAP_SECONDS,
  createMediaClock,
  feedMediaClock,
  isAnchored,
  predictMediaTime,
  PRESENTED_FRAME_GAIN,
  TIME_UPDATE_GAIN,
  unanchor,
} from './clock';

// A clock anchored at media time 10 s at wall time 1000 ms.
function anchored() {
  const clock = createMediaClock();
  feedMediaClock(clock, 10, 1000, TIME_UPDATE_GAIN, 1);
  return clock;
}

describe('media clock', () => {
  it('has the fixed gains and snap', () => {
    expect([TIME_UPDATE_GAIN, PRESENTED_FRAME_GAIN, CLOCK_SNAP_SECONDS]).toEqual([0.15, 0.5, 0.2]);
  });

  it('anchors on its first sample and predicts at the playback rate, 1 when the rate is 0', () => {
    const clock = createMediaClock();
    expect(isAnchored(clock)).toBe(false);
    feedMediaClock(clock, 10, 1000, 0.15, 1);
    expect(clock).toEqual({ anchorMedia: 10, anchorWall: 1000 });
    expect(predictMediaTime(clock, 1500, 2)).toBe(11);
    expect(predictMediaTime(clock, 1500, 0)).toBe(10.5);
  });

  it.each([
    // rate, wall time of the sample, error against the prediction, expected anchor
    [1, 1100, 0.1, 10.1 + 0.15 * 0.1],
    [1, 1100, -0.19, 10.1 - 0.15 * 0.19],
    [1, 1100, 0.21, 10.1 + 0.21],
    [2, 1100, 0.39, 10.2 + 0.15 * 0.39],
    [2, 1100, -0.39, 10.2 - 0.15 * 0.39],
    [2, 1100, 0.41, 10.2 + 0.41],
    [0.5, 1100, 0.21, 10.05 + 0.21],
  ])('at rate %s smooths errors up to 0.2 s times the rate and snaps beyond', (rate, wall, error, anchor) => {
    const clock = anchored();
    const predicted = predictMediaTime(clock, wall, rate);
    feedMediaClock(clock, predicted + error, wall, TIME_UPDATE_GAIN, rate);
    expect(clock.anchorMedia).toBeCloseTo(anchor, 9);
    expect(clock.anchorWall).toBe(wall);
  });

  it('starts over from the next sample once unanchored', () => {
    const clock = anchored();
    unanchor(clock);
    expect(isAnchored(clock)).toBe(false);
    feedMediaClock(clock, 3, 5000, PRESENTED_FRAME_GAIN, 1);
    expect(clock).toEqual({ anchorMedia: 3, anchorWall: 5000 });
  });
});
