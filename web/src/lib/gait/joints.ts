// The eight joints whose angles are compared left against right, and the metrics of a stride.

import { legKey } from './levels';
import type { LegKey, Pair, Side } from './types';

export const JOINT_NAMES = [
  'Shoulder',
  'Elbow',
  'Carpus',
  'FrontFetlock',
  'Hip',
  'Stifle',
  'Hock',
  'HindFetlock',
] as const;
export type JointName = (typeof JOINT_NAMES)[number];

/** `open`: the largest angle of a stride; `closed`: the smallest; `range`: their difference. */
export const JOINT_METRICS = ['open', 'closed', 'range'] as const;
export type JointMetric = (typeof JOINT_METRICS)[number];

const FRONT_JOINTS: ReadonlySet<JointName> = new Set(['Shoulder', 'Elbow', 'Carpus', 'FrontFetlock']);

export function jointPair(joint: JointName): Pair {
  return FRONT_JOINTS.has(joint) ? 'front' : 'hind';
}

export function isFetlock(joint: JointName): boolean {
  return joint === 'FrontFetlock' || joint === 'HindFetlock';
}

/**
 * The key of a joint in the per-frame angle rows. The six upper joints have one key, measured on
 * the near side of each pass; the fetlocks are measured on both legs in every pass.
 */
export function jointChartKey(joint: JointName, side: Side): string {
  if (isFetlock(joint)) return `${side}${joint}`;
  return joint.toLowerCase();
}

/** The leg whose stance and swing phases delimit the strides of a joint on one side. */
export function jointLeg(joint: JointName, side: Side): LegKey {
  return legKey(side, jointPair(joint));
}
