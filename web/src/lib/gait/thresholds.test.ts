import { describe, expect, it } from 'vitest';
import { collapseMild } from './levels';
import {
  anomalyAngleDifference,
  anomalySymmetryIndex,
  HEAD_IMPACT_THRESHOLDS,
  HEAD_PUSH_OFF_THRESHOLDS,
  HEAD_WITHER_THRESHOLDS,
  headImpactSeverity,
  headPushOffSeverity,
  headWitherBorderClass,
  headWitherSeverity,
  LIMB_ANGLE_THRESHOLDS,
  limbAngleSeverity,
  PELVIS_IMPACT_THRESHOLDS,
  PELVIS_PUSH_OFF_THRESHOLDS,
  pelvisImpactSeverity,
  pelvisPushOffSeverity,
  severityBorderClass,
  severityFromThresholds,
} from './thresholds';

describe('threshold tables', () => {
  it('hold the published bounds', () => {
    expect(HEAD_IMPACT_THRESHOLDS).toEqual({ walk: [19.7, 26.2, 32.8], trot: [28.2, 37.6, 47] });
    expect(HEAD_PUSH_OFF_THRESHOLDS).toEqual({ walk: [25.5, 34, 42.5], trot: [24.9, 33.2, 41.5] });
    expect(PELVIS_IMPACT_THRESHOLDS).toEqual({ walk: [6.8, 9, 11.3], trot: [6, 8, 9.9] });
    expect(PELVIS_PUSH_OFF_THRESHOLDS).toEqual({ walk: [13.9, 18.6, 23.2], trot: [14.9, 19.9, 24.9] });
    expect(HEAD_WITHER_THRESHOLDS).toEqual([12, 20, 35]);
    expect(LIMB_ANGLE_THRESHOLDS).toEqual([3, 4.5, 7]);
  });
});

describe('the level rule', () => {
  it.each([
    [2.99, 'none'],
    [3, 'moderate'],
    [4.5, 'moderate'],
    [6.99, 'moderate'],
    [7, 'severe'],
    [-3, 'moderate'],
    [-7.5, 'severe'],
    [0, 'none'],
    [NaN, 'none'],
    [Infinity, 'none'],
    [undefined, 'none'],
    [null, 'none'],
    ['5', 'none'],
  ])('grades %s as %s', (value, level) => {
    expect(severityFromThresholds(value, [3, 4.5, 7])).toBe(level);
  });

  // 20 lies above the walk bound of the head impact (19.7) and below the trot one (28.2).
  it.each([
    ['trot', 'none'],
    ['Trot', 'none'],
    ['TROT', 'none'],
    ['walk', 'moderate'],
    ['unknown', 'moderate'],
    ['canter', 'moderate'],
    [undefined, 'moderate'],
    [null, 'moderate'],
  ])('gait %s takes its column', (gait, level) => {
    expect(headImpactSeverity(20, gait)).toBe(level);
  });

  it('grades each measure with its own table', () => {
    expect(headPushOffSeverity(25, 'trot')).toBe('moderate');
    expect(headPushOffSeverity(25, 'walk')).toBe('none');
    expect(pelvisImpactSeverity(9.9, 'trot')).toBe('severe');
    expect(pelvisImpactSeverity(9.9, 'walk')).toBe('moderate');
    expect(pelvisPushOffSeverity(23.2, 'walk')).toBe('severe');
    expect(pelvisPushOffSeverity(14, 'trot')).toBe('none');
    expect(headWitherSeverity(35)).toBe('severe');
    expect(limbAngleSeverity(2.9)).toBe('none');
  });
});

describe('level display', () => {
  it.each([
    ['mild', 'moderate'],
    ['moderate', 'moderate'],
    ['severe', 'severe'],
    ['none', 'none'],
    ['grey', 'grey'],
  ])('collapseMild keeps %s as %s', (level, shown) => {
    expect(collapseMild(level)).toBe(shown);
  });

  it.each([
    ['severe', 'border-red-500'],
    ['moderate', 'border-orange-500'],
    ['mild', 'border-orange-500'],
    ['none', 'border-green-500'],
    ['grey', 'border-muted-foreground/30'],
    [undefined, 'border-muted-foreground/30'],
    ['bogus', 'border-muted-foreground/30'],
  ])('the border of %s is %s', (level, border) => {
    expect(severityBorderClass(level)).toBe(border);
  });

  it('colours a head–withers value by its level, and no value muted', () => {
    expect(headWitherBorderClass(12)).toBe('border-orange-500');
    expect(headWitherBorderClass(11.9)).toBe('border-green-500');
    expect(headWitherBorderClass(undefined)).toBe('border-muted-foreground/30');
  });
});

describe('backend anomaly details', () => {
  it.each([
    [{ angleDifferenceDeg: -4.2, meanLeftAngle: 1, meanRightAngle: 9 }, 4.2],
    [{ meanLeftAngle: 10, meanRightAngle: 12.5 }, 2.5],
    [{ angleDifferenceDeg: null, meanLeftAngle: 10 }, null],
    [{}, null],
    [undefined, null],
  ])('the angle difference of %j is %s', (details, expected) => {
    expect(anomalyAngleDifference(details)).toBe(expected);
  });

  it.each([
    [{ metric: 'pctOfVerticalRange', symmetryIndex: -18.5 }, 18.5],
    [{ metric: 'pctOfVerticalRange', symmetryIndex: ' 12.5 ' }, 12.5],
    [{ metric: 'pctOfVerticalRange', symmetryIndex: '' }, null],
    [{ metric: 'pctOfVerticalRange', symmetryIndex: '   ' }, null],
    [{ metric: 'pctOfVerticalRange', symmetryIndex: 'high' }, null],
    [{ metric: 'degrees', symmetryIndex: 12 }, null],
    [{ symmetryIndex: 12 }, null],
  ])('the symmetry index of %j is %s', (details, expected) => {
    expect(anomalySymmetryIndex(details)).toBe(expected);
  });
});
