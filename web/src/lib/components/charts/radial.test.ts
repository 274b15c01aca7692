import { describe, expect, it } from 'vitest';
import {
  behindVerticalShare,
  fullFrame,
  nearestSample,
  radialPoint,
  seriesStats,
  shareTone,
  simpleFrame,
  simpleRange,
  stanceColour,
  stanceVisible,
  STANCE_COLOURS,
} from './radial';

describe('radial frame', () => {
  it('a constant series of 5° shows the 60 degrees around 185, ticked 160 to 210 as −20° to 30°', () => {
    const frame = fullFrame([185, 185, 185], 180, 'left_to_right');
    expect(frame.range).toEqual([155, 215]);
    expect(frame.ticks.map((tick) => tick.angle)).toEqual([160, 170, 180, 190, 200, 210]);
    expect(frame.ticks.map((tick) => tick.label)).toEqual(['-20°', '-10°', '0°', '10°', '20°', '30°']);
  });

  it('without values the frame is the whole square ticked every 30 degrees', () => {
    const frame = fullFrame([], 180, 'left_to_right');
    expect(frame.viewBox).toBe('0 0 400 400');
    expect(frame.ticks).toHaveLength(12);
  });

  it('stance means of 4.0 and 5.0 span 180.5 to 188.5, stretched to 70 degrees and ticked every degree', () => {
    expect(simpleRange([184, 185])).toEqual([180.5, 188.5]);
    const frame = simpleFrame([184, 185], 'left_to_right');
    expect(frame.ticks.map((tick) => tick.angle)).toEqual([181, 182, 183, 184, 185, 186, 187, 188]);
    expect(frame.place(188.5) - frame.place(180.5)).toBeCloseTo(70);
    expect(frame.place(184.5)).toBeCloseTo(184.5);
  });

  it('a single stance mean gives a range of 6 degrees widened to 8', () => {
    expect(simpleRange([190])).toEqual([186, 194]);
  });

  it('mirrors every point for a horse moving right to left', () => {
    const ahead = radialPoint(180, 100, 'left_to_right');
    const back = radialPoint(180, 100, 'right_to_left');
    expect(ahead.x).toBeCloseTo(300);
    expect(back.x).toBeCloseTo(100);
    expect(ahead.y).toBeCloseTo(back.y);
    const [x, , width] = fullFrame([185], 180, 'left_to_right').viewBox.split(' ').map(Number);
    const [mx, , mwidth] = fullFrame([185], 180, 'right_to_left').viewBox.split(' ').map(Number);
    expect(mwidth).toBeCloseTo(width!);
    expect(mx! + mwidth!).toBeCloseTo(400 - x!);
  });
});

describe('statistics', () => {
  it('takes the upper middle value as the median and divides the deviation by n', () => {
    const stats = seriesStats([4, 1, 3, 2]);
    expect(stats).toMatchObject({ mean: 2.5, median: 3, min: 1, max: 4, count: 4 });
    expect(stats?.stdDev).toBeCloseTo(Math.sqrt(1.25));
    expect(seriesStats([])).toBeNull();
  });

  it('3 of 20 values behind the vertical are 15 per cent: the orange box', () => {
    const values: number[] = [...Array<number>(17).fill(5), -1, -2, -3];
    expect(behindVerticalShare(values)).toBe(15);
    expect(shareTone(15)).toBe('orange');
    expect(shareTone(0)).toBe('green');
    expect(shareTone(20)).toBe('red');
  });

  it('the current sample is the closest one, the first of equally close ones', () => {
    const samples = [{ frame: 2 }, { frame: 6 }, { frame: 10 }];
    expect(nearestSample(samples, 4)).toBe(samples[0]);
    expect(nearestSample(samples, 9)).toBe(samples[2]);
    expect(nearestSample(samples, null)).toBeNull();
  });
});

describe('stance colours and visibility', () => {
  const sets = { right: new Set([1, 3]), left: new Set([2, 3]) };
  const all = { right: true, left: true, swing: false };

  it.each([
    [1, all, 'left_to_right', STANCE_COLOURS.right],
    [2, all, 'left_to_right', STANCE_COLOURS.left],
    [4, all, 'left_to_right', STANCE_COLOURS.swing],
    [3, all, 'left_to_right', STANCE_COLOURS.left],
    [3, all, 'right_to_left', STANCE_COLOURS.right],
    [3, { right: true, left: false, swing: false }, 'left_to_right', STANCE_COLOURS.right],
    [3, { right: false, left: true, swing: false }, 'right_to_left', STANCE_COLOURS.left],
  ])('frame %i under %o moving %s is %s', (frame, shown, direction, colour) => {
    expect(stanceColour(frame, sets, shown, direction)).toBe(colour);
  });

  it('swing frames show only with swing on; frames in both stances hide with both stances off', () => {
    expect(stanceVisible(4, sets, all)).toBe(false);
    expect(stanceVisible(4, sets, { ...all, swing: true })).toBe(true);
    expect(stanceVisible(3, sets, { right: false, left: false, swing: true })).toBe(false);
    expect(stanceVisible(3, sets, { right: false, left: true, swing: false })).toBe(true);
  });
});
