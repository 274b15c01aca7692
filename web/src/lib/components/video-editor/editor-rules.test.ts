import { describe, expect, it } from 'vitest';
import { nearestStandardRate, rateFromFrameTimes } from '$lib/services/video-editor/frame-rate';
import { shakeText, warningCodes } from '$lib/services/video-editor/funnel';
import { timelineTime } from './clip-texts';
import { clipQuality } from '../../precheck/clip-quality';
import { keptSeconds, middleCut, moveHandle, playbackPosition, type TrimRange } from './timeline-range';

describe('the quality rule', () => {
  it.each([
    {
      name: '4.9 s fails on length',
      duration: 4.9,
      width: 1280,
      height: 720,
      durationOk: false,
      resolutionOk: true,
    },
    { name: '5 s passes', duration: 5, width: 1280, height: 720, durationOk: true, resolutionOk: true },
    { name: '45 s passes', duration: 45, width: 1920, height: 1080, durationOk: true, resolutionOk: true },
    {
      name: '45.1 s fails on length',
      duration: 45.1,
      width: 1920,
      height: 1080,
      durationOk: false,
      resolutionOk: true,
    },
    {
      name: '1280 × 640 fails on size',
      duration: 10,
      width: 1280,
      height: 640,
      durationOk: true,
      resolutionOk: false,
    },
    {
      name: 'portrait 720 × 1280 passes',
      duration: 10,
      width: 720,
      height: 1280,
      durationOk: true,
      resolutionOk: true,
    },
    {
      name: 'an unknown size of 0 × 0 passes',
      duration: 10,
      width: 0,
      height: 0,
      durationOk: true,
      resolutionOk: true,
    },
    {
      name: 'a shorter side of 480 fails',
      duration: 10,
      width: 854,
      height: 480,
      durationOk: true,
      resolutionOk: false,
    },
  ])('$name', ({ duration, width, height, durationOk, resolutionOk }) => {
    expect(clipQuality({ duration, width, height })).toEqual({
      duration,
      width,
      height,
      durationOk,
      resolutionOk,
      allPassed: durationOk && resolutionOk,
    });
  });
});

describe('the frame rate', () => {
  it.each([
    [29.97, 30],
    [23.976, 24],
    [27.5, 25],
    [59.94, 60],
    [36, 30],
    [100, 90],
    [240, 120],
  ])('%f frames per second is taken as %i', (measured, standard) => {
    expect(nearestStandardRate(measured)).toBe(standard);
  });

  it('takes the median step, so a dropped frame does not move it', () => {
    const times = [0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12].map((frame) => frame / 50);
    expect(rateFromFrameTimes(times)).toBe(50);
  });

  it('answers 30 without two frames', () => {
    expect(rateFromFrameTimes([0.5])).toBe(30);
  });
});

describe('manual trimming', () => {
  const range: TrimRange = { start: 0, end: 20, cutEnabled: false, cutStart: 0, cutEnd: 0 };
  const withCut = middleCut({ ...range, start: 2, end: 14 });

  it('cuts the middle third of the kept range', () => {
    expect(withCut).toMatchObject({ cutEnabled: true, cutStart: 6, cutEnd: 10 });
    expect(keptSeconds(withCut)).toBe(8);
  });

  it.each([
    { handle: 'start' as const, value: 19.5, expected: { start: 19 } },
    { handle: 'end' as const, value: 0.5, expected: { end: 1 } },
    { handle: 'end' as const, value: 25, expected: { end: 20 } },
    { handle: 'start' as const, value: -3, expected: { start: 0 } },
  ])('holds $handle at $value to its limit', ({ handle, value, expected }) => {
    expect(moveHandle(range, handle, value, 20)).toMatchObject(expected);
  });

  it.each([
    { handle: 'start' as const, value: 7, expected: { start: 5.5 } },
    { handle: 'end' as const, value: 9, expected: { end: 10.5 } },
    { handle: 'cutStart' as const, value: 1, expected: { cutStart: 2.5 } },
    { handle: 'cutStart' as const, value: 11, expected: { cutStart: 9.5 } },
    { handle: 'cutEnd' as const, value: 14, expected: { cutEnd: 13.5 } },
  ])('with a cut, holds $handle at $value clear of the cut', ({ handle, value, expected }) => {
    expect(moveHandle(withCut, handle, value, 20)).toMatchObject(expected);
  });

  it.each([
    { time: 14, next: 2 },
    { time: 1, next: 2 },
    { time: 7, next: 10 },
    { time: 4, next: null },
  ])('playback at $time s goes to $next', ({ time, next }) => {
    expect(playbackPosition(withCut, time)).toBe(next);
  });
});

describe('texts of the editor', () => {
  it.each([
    [0, '0:00.0'],
    [83.46, '1:23.4'],
    [59.99, '0:59.9'],
    [600.05, '10:00.0'],
  ])('%f s shows as %s', (seconds, shown) => {
    expect(timelineTime(seconds)).toBe(shown);
  });

  it('writes the findings for the funnel', () => {
    const warnings = [
      { severity: 'error' as const, code: 'singlePass' },
      { severity: 'info' as const, code: 'lowLight' },
      { severity: 'warning' as const, code: 'horseClippedTop', params: { percent: 12 } },
    ];
    expect(warningCodes(warnings)).toBe('error:singlePass, info:lowLight, warning:horseClippedTop');
    expect(warningCodes(warnings, true)).toBe('error:singlePass, warning:horseClippedTop');
    expect(shakeText({ median: 0.84, p75: 1.26, probes: 20, drift: 0.0345, fastProbes: 2 })).toBe(
      '0.8 / 1.3 (20), drift 3.5%, fast 2',
    );
    expect(shakeText(undefined)).toBeUndefined();
  });
});
