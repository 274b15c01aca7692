import { describe, expect, it } from 'vitest';
import { asymmetryBadge, asymmetryLeg, asymmetryLevel, asymmetryValue } from './asymmetry';

describe('asymmetry findings', () => {
  it.each([
    [undefined, 'mild', '!'],
    ['moderate', 'moderate', '!'],
    ['severe', 'severe', '!!'],
    ['unheard-of', 'mild', '!'],
  ])('reads severity %s as %s with %s', (severity, level, badge) => {
    expect(asymmetryLevel({ severity })).toBe(level);
    expect(asymmetryBadge(asymmetryLevel({ severity }))).toBe(badge);
  });

  it.each([
    ['head_bobbing_asymmetry', { metric: 'pctOfVerticalRange', symmetryIndex: -12.34 }, '12.3%'],
    ['head_bobbing_asymmetry', { symmetryIndex: -12.34 }, null],
    [
      'HEAD_WITHER_ANGLE_ASYMMETRY',
      { angleDifferenceDeg: -2.25, metric: 'pctOfVerticalRange', symmetryIndex: 9 },
      '2.3°',
    ],
    ['head_wither_angle_asymmetry', { metric: 'pctOfVerticalRange', symmetryIndex: 9 }, '9.0%'],
    ['pelvic_asymmetry', { metric: 'pctOfVerticalRange', symmetryIndex: '4.56' }, '4.6%'],
    ['rear_leg_angle_asymmetry', { angleDifference: 4.6 }, '4.6°'],
    ['front_leg_angle_asymmetry', { angleDifference: null }, null],
    ['stride_asymmetry', { symmetryIndex: -7.25 }, '7.3%'],
    ['stride_asymmetry', {}, null],
  ])('shows %s with %j as %s', (anomalyType, details, shown) => {
    expect(asymmetryValue({ anomalyType, details })).toBe(shown);
  });

  it.each([
    ['left_hind', { key: 'charts.asymmetry.leftHind' }],
    ['both_front', { text: 'both_front' }],
    [null, null],
  ])('names the leg %s', (affectedLeg, leg) => {
    expect(asymmetryLeg({ affectedLeg })).toEqual(leg);
  });
});
