// The joint calibration: per joint and metric, the left-minus-right offset that filming each side
// from a different direction produces by itself, and how much the difference varies between two
// recordings of a sound horse. The backend refreshes it; the built-in one holds until then.

import { JOINT_METRICS, JOINT_NAMES, type JointMetric, type JointName } from './joints';
import { isFiniteNumber, recordOf } from './math';
import { parseModelVersion, versionInBounds } from './model-version';

export interface CalibrationValue {
  /** Degrees: the expected left-minus-right difference that the method itself produces. */
  offset: number;
  /** Degrees: the standard deviation of the difference from one recording to another. */
  sessionSd: number;
}

export type JointCalibrationValues = Record<JointName, Record<JointMetric, CalibrationValue>>;

export interface JointCalibrationRule {
  id: string;
  fromModelVersion?: string | null;
  toModelVersion?: string | null;
  joints: JointCalibrationValues;
}

export interface JointCalibration {
  revision: string;
  rules: JointCalibrationRule[];
}

const BUILT_IN_REVISION = '2026-11-16';

function value(offset: number, sessionSd: number): CalibrationValue {
  return { offset, sessionSd };
}

export const DEFAULT_JOINT_CALIBRATION: JointCalibration = {
  revision: BUILT_IN_REVISION,
  rules: [
    {
      id: `base-${BUILT_IN_REVISION}`,
      fromModelVersion: null,
      toModelVersion: null,
      joints: {
        Shoulder: { open: value(0.4, 5.6), closed: value(-1, 4.6), range: value(1.9, 3.3) },
        Elbow: { open: value(-3, 4.6), closed: value(-5.3, 4.3), range: value(3.2, 5.9) },
        Carpus: { open: value(-3.1, 2.9), closed: value(-1.8, 3.6), range: value(0, 4.1) },
        FrontFetlock: { open: value(1.1, 3.3), closed: value(2.3, 5), range: value(-2.9, 6.7) },
        Hip: { open: value(-5.5, 4.1), closed: value(-1.6, 2.8), range: value(-3.3, 3.1) },
        Stifle: { open: value(0.9, 6.2), closed: value(-2.3, 4.2), range: value(3.4, 6.1) },
        Hock: { open: value(-2.2, 3.6), closed: value(-6.9, 3.2), range: value(2.1, 5.2) },
        HindFetlock: { open: value(0.7, 3.6), closed: value(-1.8, 5.9), range: value(5.4, 6.4) },
      },
    },
  ],
};

/** The data behind the built-in calibration, shown with every comparison whichever one is in force. */
export const JOINT_CALIBRATION_BASIS = { analyses: 141, horses: 48, users: 29, date: '2026-11-16' } as const;

function isValidRule(rule: unknown): boolean {
  const record = recordOf(rule);
  if (!record || typeof record.id !== 'string') return false;
  const joints = recordOf(record.joints);
  return JOINT_NAMES.every((joint) => {
    const metrics = recordOf(joints?.[joint]);
    return JOINT_METRICS.every((metric) => {
      const entry = recordOf(metrics?.[metric]);
      return isFiniteNumber(entry?.offset) && isFiniteNumber(entry.sessionSd);
    });
  });
}

/**
 * A calibration is usable when it has rules, every rule is complete, and the last rule has no
 * version bounds, so that every model version finds a rule. Extra fields are ignored.
 */
export function isValidJointCalibration(document: unknown): document is JointCalibration {
  const rules = recordOf(document)?.rules;
  if (!Array.isArray(rules) || rules.length === 0) return false;
  const last = recordOf(rules[rules.length - 1]);
  const bounded = (bound: unknown): boolean => bound !== null && bound !== undefined;
  if (bounded(last?.fromModelVersion) || bounded(last?.toModelVersion)) return false;
  return rules.every(isValidRule);
}

// The calibration in force. It is replaced as a whole and never changed in place, so a caller may
// read it at any time.
let current: JointCalibration = DEFAULT_JOINT_CALIBRATION;

/** Installs a valid calibration and answers true; answers false and keeps the current one otherwise. */
export function setJointCalibration(document: unknown): boolean {
  if (!isValidJointCalibration(document)) return false;
  current = document;
  return true;
}

/** The first rule whose version bounds admit the model version, else the catch-all last rule. */
export function jointCalibrationRule(modelVersion: string | null | undefined): JointCalibrationRule {
  const version = parseModelVersion(modelVersion);
  return (
    current.rules.find((rule) => versionInBounds(version, rule.fromModelVersion, rule.toModelVersion)) ??
    current.rules[current.rules.length - 1]!
  );
}
