import { describe, expect, it } from 'vitest';
import { jointAngleValues, jointComparison, type JointComparison } from '$lib/gait/joint-comparison';
import { pairReach } from '$lib/gait/reach';
import { jointAnalysis } from '$lib/gait/test-analyses';
import type { GaitAnalysis } from '$lib/gait/types';
import { comparisonPairs, hasJointSummary, jointRows, legStats, openingPair } from './leg-angles';

const steps = (...angles: (number | null)[]) => angles.map((maxAngle) => ({ maxAngle }));
const front = (left: number[], right: number[]): GaitAnalysis => ({
  frontLegAngles: { leftFrontFoot: steps(...left), rightFrontFoot: steps(...right) },
});

describe('step opening', () => {
  it('with only the front pair measured, the hind tiles are empty and the hind difference has no level', () => {
    const analysis = front([30, 32], [31]);
    const hind = openingPair(analysis, 'hind', pairReach(analysis, 'hind'));
    expect(hind).toMatchObject({ left: null, right: null, diff: null, severity: null, watch: null });
    expect(openingPair(analysis, 'front', pairReach(analysis, 'front'))).toMatchObject({
      left: 31,
      right: 31,
      diff: 0,
    });
    expect(comparisonPairs(analysis).map((pair) => pair.pair)).toEqual(['front']);
  });

  it('counts a leg with one step as a range of 0, and a list without numbers as no statistic', () => {
    expect(legStats(steps(12.34))).toEqual({ mean: 12.3, rom: 0, count: 1 });
    expect(legStats(steps(null, null))).toBeNull();
  });

  it.each([
    ['10.0 against 11.0 is even', [10], [11], [], 1, false, false],
    ['10.0 against 11.1 is asymmetric', [10], [11.1], [], 1.1, true, true],
    [
      'the backend finding highlights a small difference',
      [10],
      [10.4],
      ['front_leg_angle_asymmetry'],
      0.4,
      false,
      true,
    ],
    [
      'the hind finding leaves the front pair alone',
      [10],
      [10.4],
      ['rear_leg_angle_asymmetry'],
      0.4,
      false,
      false,
    ],
  ])('%s', (_, left, right, types, diff, asymmetric, highlighted) => {
    const analysis = { ...front(left, right), anomalies: types.map((anomalyType) => ({ anomalyType })) };
    expect(comparisonPairs(analysis)[0]).toMatchObject({ diff, asymmetric, highlighted });
  });
});

describe('joint summary', () => {
  it('takes the comparison where the horse was filmed both ways', () => {
    const analysis = jointAnalysis({ left: { elbow: 120 }, right: { elbow: 140 } });
    const rows = jointRows('Elbow', jointComparison(analysis), jointAngleValues(analysis));
    const open = rows[0]!;
    expect(open.entry?.beyondUsual).toBe(true);
    expect(open.entry?.side).toBe('left');
    expect(open.diff).toBe(Math.round(Math.abs(open.entry!.diff) * 10) / 10);
  });

  it('falls back to the uncompared values, indicative only when both sides have steps', () => {
    const none: JointComparison = { ...jointComparison(null), items: [] };
    const values = jointAngleValues(jointAnalysis());
    values.Hock.open = { left: { value: 150.2, steps: 3 }, right: { value: 148, steps: 2 } };
    values.Hock.closed = { left: { value: 100, steps: 3 }, right: { value: null, steps: 0 } };
    const [open, closed] = jointRows('Hock', none, values);
    expect(open).toMatchObject({ entry: null, left: 150.2, right: 148, diff: 2.2, bothSides: true });
    expect(closed).toMatchObject({ diff: null, bothSides: false });
  });

  it('filmed one way only, shows the fallback when some step counts, else nothing', () => {
    const oneWay = jointAnalysis({ directions: ['left_to_right', 'left_to_right'] });
    const comparison = jointComparison(oneWay);
    expect(comparison.items).toEqual([]);
    expect(hasJointSummary(comparison, jointAngleValues(oneWay))).toBe(true);
    expect(hasJointSummary(comparison, jointAngleValues({}))).toBe(false);
  });
});
