import { afterEach, describe, expect, it } from 'vitest';
import {
  DEFAULT_JOINT_CALIBRATION,
  isValidJointCalibration,
  jointCalibrationRule,
  setJointCalibration,
  type JointCalibration,
} from './joint-calibration';
import { JOINT_METRICS, JOINT_NAMES } from './joints';
import { compareModelVersions, parseModelVersion } from './model-version';

afterEach(() => {
  setJointCalibration(DEFAULT_JOINT_CALIBRATION);
});

function flatJoints(offset: number) {
  return Object.fromEntries(
    JOINT_NAMES.map((joint) => [
      joint,
      Object.fromEntries(JOINT_METRICS.map((metric) => [metric, { offset, sessionSd: 1 }])),
    ]),
  );
}

function calibration(...rules: [string, string | null, string | null][]): JointCalibration {
  return {
    revision: '2027-01-01',
    rules: rules.map(([id, from, to], i) => ({
      id,
      fromModelVersion: from,
      toModelVersion: to,
      joints: flatJoints(i),
    })) as JointCalibration['rules'],
  };
}

describe('the built-in calibration', () => {
  it('holds the published values', () => {
    const rule = DEFAULT_JOINT_CALIBRATION.rules[0]!;
    expect(DEFAULT_JOINT_CALIBRATION.revision).toBe('2026-11-16');
    expect(DEFAULT_JOINT_CALIBRATION.rules).toHaveLength(1);
    expect(rule.id).toBe('base-2026-11-16');
    const table = JOINT_NAMES.map((joint) =>
      JOINT_METRICS.map(
        (metric) => `${rule.joints[joint][metric].offset}/${rule.joints[joint][metric].sessionSd}`,
      ),
    );
    expect(table).toEqual([
      ['0.4/5.6', '-1/4.6', '1.9/3.3'],
      ['-3/4.6', '-5.3/4.3', '3.2/5.9'],
      ['-3.1/2.9', '-1.8/3.6', '0/4.1'],
      ['1.1/3.3', '2.3/5', '-2.9/6.7'],
      ['-5.5/4.1', '-1.6/2.8', '-3.3/3.1'],
      ['0.9/6.2', '-2.3/4.2', '3.4/6.1'],
      ['-2.2/3.6', '-6.9/3.2', '2.1/5.2'],
      ['0.7/3.6', '-1.8/5.9', '5.4/6.4'],
    ]);
    expect(isValidJointCalibration(DEFAULT_JOINT_CALIBRATION)).toBe(true);
  });
});

describe('model versions', () => {
  it.each([
    ['v2.3.1-beta', [2, 3, 1]],
    [' V1.2+build.7 ', [1, 2]],
    ['1.2.x.3', [1, 2]],
    ['4', [4]],
    ['beta-1.2', null],
    ['', null],
    [null, null],
  ])('%j parses as %j', (text, parts) => {
    expect(parseModelVersion(text)).toEqual(parts);
  });

  it('pads the shorter version with zeros', () => {
    expect(compareModelVersions([1, 2], [1, 2, 0])).toBe(0);
    expect(compareModelVersions([1, 2], [1, 10])).toBeLessThan(0);
  });

  it.each([
    ['v2.0', 'from-two'],
    ['2.9.9', 'from-two'],
    ['3.0', 'base'],
    ['3', 'base'],
    ['1.9', 'base'],
    ['beta', 'base'],
    [null, 'base'],
  ])('model %j takes the rule %s', (version, id) => {
    expect(setJointCalibration(calibration(['from-two', '2.0', '3.0'], ['base', null, null]))).toBe(true);
    expect(jointCalibrationRule(version).id).toBe(id);
  });
});

describe('validity', () => {
  it.each([
    ['a catch-all last rule', calibration(['a', '1', null], ['b', null, null]), true],
    ['a bounded last rule', calibration(['a', null, null], ['b', null, '2.0']), false],
    ['no rules', { revision: 'x', rules: [] }, false],
    ['no document', null, false],
  ])('%s is valid: %s', (_, document, valid) => {
    expect(setJointCalibration(document)).toBe(valid);
    expect(jointCalibrationRule(null).id).toBe(valid ? 'b' : 'base-2026-11-16');
  });

  it('needs every joint and metric with finite numbers, and ignores extra fields', () => {
    const document = calibration(['b', null, null]) as unknown as {
      rules: { joints: Record<string, Record<string, { offset: unknown }>>; note?: string }[];
    };
    document.rules[0]!.note = 'extra';
    expect(isValidJointCalibration(document)).toBe(true);
    document.rules[0]!.joints.Hock!.range!.offset = 'NaN';
    expect(isValidJointCalibration(document)).toBe(false);
    delete document.rules[0]!.joints.Hock;
    expect(isValidJointCalibration(document)).toBe(false);
  });
});
