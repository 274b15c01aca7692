// The steps of the leg pictures tab: each foot's step angles with their frames and pictures, and
// the order in which the steps happened across all four feet.

import type { Foot } from '$lib/services/analysis';

export interface FootInfo {
  foot: Foot;
  color: string;
  labelKey: string;
}

export const ANGLE_FEET: readonly FootInfo[] = [
  { foot: 'rightfront', color: '#4df3ce', labelKey: 'rightFront' },
  { foot: 'leftfront', color: '#ff964f', labelKey: 'leftFront' },
  { foot: 'righthind', color: '#b2f396', labelKey: 'rightHind' },
  { foot: 'lefthind', color: '#ff0000', labelKey: 'leftHind' },
];

export const LEG_GROUPS = [
  { key: 'frontLegs', feet: ANGLE_FEET.slice(0, 2) },
  { key: 'hindLegs', feet: ANGLE_FEET.slice(2) },
] as const;

/** One step's tile, and the enlarged view of its picture. */
export interface EnlargedPicture {
  label: string;
  color: string;
  number: number;
  angle: number | null;
  frame: number | null;
  /** The step's place in time among the pictured steps of all feet. */
  order: number | null;
  picture: string | null;
}

export type PerFoot<T> = Partial<Record<Foot, readonly T[] | null | undefined>>;

const usable = (value: unknown): value is number => typeof value === 'number' && Number.isFinite(value);

/** The step's key in the numbering: foot and index. */
export const stepKey = (foot: Foot, index: number): string => `${foot}-${index}`;

/**
 * The chronological number of every step that has both a frame and a picture: all such steps of
 * all feet sorted by frame, numbered from 1. Equal frames keep the feet's table order.
 */
export function chronologicalNumbers(
  angles: PerFoot<unknown> | null | undefined,
  frames: PerFoot<unknown> | null | undefined,
  pictures: PerFoot<string | null> | null | undefined,
): Map<string, number> {
  const numbers = new Map<string, number>();
  if (!angles || !frames) return numbers;
  const steps: { key: string; frame: number }[] = [];
  for (const { foot } of ANGLE_FEET) {
    (angles[foot] ?? []).forEach((_, index) => {
      const frame = frames[foot]?.[index];
      if (usable(frame) && pictures?.[foot]?.[index]) steps.push({ key: stepKey(foot, index), frame });
    });
  }
  // Array sorting is stable, so equal frames keep the order in which the feet were walked.
  steps.sort((a, b) => a.frame - b.frame);
  steps.forEach((step, index) => numbers.set(step.key, index + 1));
  return numbers;
}
