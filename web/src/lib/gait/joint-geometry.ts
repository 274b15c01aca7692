// Plane geometry with which the charts turn tracked body points into joint angles, and the checks
// that keep implausible points and angles out of them.

import { isUnlikely } from './tracking';
import { isFiniteNumber, listOf, median } from './math';
import type { BodyPartLikelihoods, Point } from './types';

/** An arm shorter than this (pixels) gives no angle: its direction is mostly tracking noise. */
const MIN_ARM_PX = 10;

const WIDE: readonly [number, number] = [40, 180];
const CARPUS: readonly [number, number] = [90, 180];
const STIFLE: readonly [number, number] = [60, 180];
const HOCK: readonly [number, number] = [70, 180];
const FETLOCK: readonly [number, number] = [100, 270];

/** Plausible joint angles in degrees (inclusive); keys without a range accept any angle. */
export const JOINT_ANGLE_RANGES: Readonly<Record<string, readonly [number, number]>> = {
  shoulder: WIDE,
  elbow: WIDE,
  hip: WIDE,
  carpus: CARPUS,
  stifle: STIFLE,
  hock: HOCK,
  leftShoulder: WIDE,
  rightShoulder: WIDE,
  leftElbow: WIDE,
  rightElbow: WIDE,
  leftCarpus: CARPUS,
  rightCarpus: CARPUS,
  leftHip: WIDE,
  rightHip: WIDE,
  leftStifle: STIFLE,
  rightStifle: STIFLE,
  leftHock: HOCK,
  rightHock: HOCK,
  fetlockFront: FETLOCK,
  fetlockHind: FETLOCK,
  leftFront: FETLOCK,
  rightFront: FETLOCK,
  leftHind: FETLOCK,
  rightHind: FETLOCK,
  leftFrontFetlock: FETLOCK,
  rightFrontFetlock: FETLOCK,
  leftHindFetlock: FETLOCK,
  rightHindFetlock: FETLOCK,
};

function arms(a: Point, vertex: Point, b: Point): { u: Point; v: Point } | null {
  if (![a, vertex, b].every((p) => p && isFiniteNumber(p.x) && isFiniteNumber(p.y))) return null;
  const u = { x: a.x - vertex.x, y: a.y - vertex.y };
  const v = { x: b.x - vertex.x, y: b.y - vertex.y };
  return Math.hypot(u.x, u.y) < MIN_ARM_PX || Math.hypot(v.x, v.y) < MIN_ARM_PX ? null : { u, v };
}

/** The angle between the arms vertex→a and vertex→b, 0 to 180 degrees; null for a short arm. */
export function jointAngle(a: Point, vertex: Point, b: Point): number | null {
  const found = arms(a, vertex, b);
  if (!found) return null;
  const { u, v } = found;
  const cos = (u.x * v.x + u.y * v.y) / (Math.hypot(u.x, u.y) * Math.hypot(v.x, v.y));
  return (Math.acos(Math.min(1, Math.max(-1, cos))) * 180) / Math.PI;
}

/**
 * The angle from arm vertex→a to arm vertex→b in [0, 360), read the other way round unless
 * `asMeasured`, so that a joint filmed from either side reads the same; null for a short arm.
 */
export function orientedJointAngle(a: Point, vertex: Point, b: Point, asMeasured: boolean): number | null {
  const found = arms(a, vertex, b);
  if (!found) return null;
  const { u, v } = found;
  let degrees = (Math.atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * 180) / Math.PI;
  if (degrees < 0) degrees += 360;
  return asMeasured ? degrees : 360 - degrees;
}

function hasPosition(point: Point | null | undefined): point is Point {
  return !!point && isFiniteNumber(point.x) && isFiniteNumber(point.y);
}

function outlierMask(
  positions: readonly (Point | null | undefined)[],
  window: number,
  factor: number,
): boolean[] {
  const valid = positions.map(hasPosition);
  const half = Math.floor(window / 2);
  const distances: { index: number; distance: number }[] = [];
  positions.forEach((point, i) => {
    if (!hasPosition(point)) return;
    const near = positions
      .slice(Math.max(0, i - half), Math.min(positions.length, i + half + 1))
      .filter(hasPosition);
    if (near.length < 3) return;
    const cx = median(near.map((p) => p.x));
    const cy = median(near.map((p) => p.y));
    distances.push({ index: i, distance: Math.hypot(point.x - cx, point.y - cy) });
  });
  if (distances.length < 3) return valid;
  const threshold = Math.max(median(distances.map((d) => d.distance)) * factor, 15);
  for (const { index, distance } of distances) if (distance > threshold) valid[index] = false;
  return valid;
}

/**
 * Per body part, one flag per frame: false where the position is missing or jumps away from the
 * median of its neighbourhood (frames within ±window/2) by more than `factor` times the typical
 * distance, and at least 15 px.
 */
export function positionOutlierMasks(
  positionsByPart:
    Readonly<Record<string, readonly (Point | null | undefined)[] | null | undefined>> | null | undefined,
  parts: readonly string[],
  window = 11,
  factor = 3,
): Record<string, boolean[]> {
  const masks: Record<string, boolean[]> = {};
  for (const part of parts) masks[part] = outlierMask(listOf(positionsByPart?.[part]), window, factor);
  return masks;
}

/**
 * True when every listed part is likely enough at the frame (a part without likelihoods, or a frame
 * past their end, passes) and its mask does not rule the frame out.
 */
export function isFrameUsable(
  likelihoodsByPart: BodyPartLikelihoods | null | undefined,
  masks: Readonly<Record<string, readonly boolean[] | undefined>> | null | undefined,
  parts: readonly string[],
  frame: number,
): boolean {
  return parts.every(
    (part) => !isUnlikely(likelihoodsByPart?.[part], frame) && masks?.[part]?.[frame] !== false,
  );
}

export function isPlausibleJointAngle(key: string, angle: number): boolean {
  const range = Object.hasOwn(JOINT_ANGLE_RANGES, key) ? JOINT_ANGLE_RANGES[key] : undefined;
  return !range || (angle >= range[0] && angle <= range[1]);
}
