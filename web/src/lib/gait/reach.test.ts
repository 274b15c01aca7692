import { describe, expect, it } from 'vitest';
import { legReachSummary, limbSwingAsymmetry, meanMaxAngle, pairReach } from './reach';
import type { GaitAnalysis, SwingStep } from './types';

const retraction = (...values: number[]): SwingStep[] =>
  values.map((r) => ({ retraction: r, protraction: r + 10 }));
const openings = (...values: number[]) => values.map((maxAngle) => ({ maxAngle }));

describe('limbSwingAsymmetry', () => {
  it.each([
    // [left means, right means, severity, side]
    [[10, 10], [12.9, 12.9], 'none', null],
    [[10, 10], [13, 13], 'moderate', 'left'],
    [[20, 20], [13, 13], 'severe', 'right'],
  ] as const)('grades %j against %j as %s', (left, right, severity, side) => {
    const record = limbSwingAsymmetry({
      limbSwing: { leftFront: retraction(...left), rightFront: retraction(...right) },
    });
    expect(record?.front).toMatchObject({ metric: 'retraction', severity, side });
    expect(record?.hind).toBeNull();
  });

  it('rounds the shown values and keeps the steps and the other metric', () => {
    const record = limbSwingAsymmetry({
      limbSwing: {
        leftHind: [{ protraction: 20.04 }, { protraction: 20.11, retraction: 5 }, { retraction: 9 }],
        rightHind: [
          { protraction: 25, retraction: 6.25 },
          { protraction: 25.2, retraction: 6.3 },
        ],
      },
    });
    expect(record?.hind).toEqual({
      metric: 'protraction',
      left: 20.1,
      right: 25.1,
      diff: 5,
      severity: 'moderate',
      side: 'left',
      otherLeft: 5,
      otherRight: 6.3,
      leftSteps: [20.04, 20.11],
      rightSteps: [25, 25.2],
    });
  });

  it('needs two steps with the metric on each side', () => {
    expect(
      limbSwingAsymmetry({ limbSwing: { leftFront: retraction(10), rightFront: retraction(12, 13) } }),
    ).toBeNull();
    expect(limbSwingAsymmetry({})).toBeNull();
  });
});

describe('meanMaxAngle', () => {
  it('averages the numeric openings to one decimal', () => {
    expect(meanMaxAngle([{ maxAngle: 10 }, { maxAngle: 10.25 }, { maxAngle: null }, {}])).toBe(10.1);
    expect(meanMaxAngle([])).toBeNull();
    expect(meanMaxAngle(undefined)).toBeNull();
  });
});

describe('pairReach', () => {
  it('grades the opening difference as shown, in whole tenths', () => {
    // 4.6 − 1.6 is 2.9999… in floating point, shown as "3.0": it must read as a finding.
    const reach = pairReach(
      { frontLegAngles: { leftFrontFoot: openings(4.6, 4.6), rightFrontFoot: openings(1.6) } },
      'front',
    );
    expect(reach.opening).toEqual({ left: 4.6, right: 1.6, diff: 3, severity: 'moderate', side: 'right' });
    expect(reach).toMatchObject({
      severity: 'moderate',
      side: 'right',
      openingCounted: 'moderate',
      measured: true,
    });
  });

  it('caps an opening that points to the other leg than the swing at moderate', () => {
    const analysis: GaitAnalysis = {
      limbSwing: { leftFront: retraction(10, 10), rightFront: retraction(14, 14) },
      frontLegAngles: { leftFrontFoot: openings(40, 40), rightFrontFoot: openings(30, 30) },
    };
    expect(pairReach(analysis, 'front')).toMatchObject({
      severity: 'moderate',
      side: 'left',
      legs: { left: 'moderate', right: 'moderate' },
      opening: { severity: 'severe', side: 'right' },
      openingCounted: 'moderate',
      openingCapped: true,
      conflicting: true,
    });
  });

  it('counts an opening in full without a swing record', () => {
    const analysis: GaitAnalysis = {
      rearLegAngles: { leftHindFoot: openings(40), rightHindFoot: openings(30) },
    };
    expect(pairReach(analysis, 'hind')).toMatchObject({
      severity: 'severe',
      side: 'right',
      legs: { left: 'none', right: 'severe' },
      swing: null,
      openingCapped: false,
      conflicting: false,
    });
  });

  it('takes the side from an even swing when the opening counts nothing', () => {
    const analysis: GaitAnalysis = {
      limbSwing: { leftFront: retraction(10, 10), rightFront: retraction(11, 11) },
    };
    expect(pairReach(analysis, 'front')).toMatchObject({ severity: 'none', side: 'left', opening: null });
  });

  it('is not measured without swing or openings', () => {
    expect(pairReach({}, 'front')).toMatchObject({ severity: 'none', side: null, measured: false });
    expect(pairReach(undefined, 'hind').legs).toEqual({ left: 'none', right: 'none' });
  });
});

describe('legReachSummary', () => {
  it('sums up both pairs', () => {
    const analysis: GaitAnalysis = {
      frontLegAngles: { leftFrontFoot: openings(40), rightFrontFoot: openings(36.55) },
      rearLegAngles: { leftHindFoot: openings(30), rightHindFoot: openings(31) },
    };
    expect(legReachSummary(analysis)).toEqual({
      frontShorterSide: 'right',
      hindShorterSide: 'left',
      frontMeasured: true,
      hindMeasured: true,
      frontLegs: { left: 'none', right: 'moderate' },
      hindLegs: { left: 'none', right: 'none' },
      frontAffected: true,
      hindAffected: false,
      frontDiff: 3.4,
      hindDiff: 1,
      maxDiff: 3.4,
      frontSeverity: 'moderate',
      hindSeverity: 'none',
    });
  });
});
