// The quick readings that the points editor shows for a pass while its points are corrected: the
// head–withers angle and the croup height per frame, when each foot stands, and whether the head
// is carried higher while one front foot bears weight than while the other does.

import { footLowFrames } from '$lib/gait/head-wither';
import { pointAt, type Rows } from './editing';

export const STANCE_FEET = ['lefthindfoot', 'righthindfoot', 'leftfrontfoot', 'rightfrontfoot'] as const;
export type StanceFoot = (typeof STANCE_FEET)[number];

export interface PreviewDocument {
  bodyparts: readonly string[];
  points: Rows;
  crop?: readonly (readonly [number, number])[] | null;
}

export interface PassPreview {
  /** The pass's rows, in order; the series below are indexed like them. */
  rows: number[];
  /** Degrees, positive when the head is above the withers. */
  angles: (number | null)[];
  croup: (number | null)[];
  /** Indices (into `rows`) where each foot is on the ground. */
  stance: Record<StanceFoot, Set<number>>;
}

export interface HeadReading {
  left: number;
  right: number;
  difference: number;
  higher: 'left' | 'right';
}

const cropY = (doc: PreviewDocument, row: number): number => doc.crop?.[row]?.[1] ?? 0;

function heights(doc: PreviewDocument, rows: readonly number[], name: string): (number | null)[] {
  const part = doc.bodyparts.indexOf(name);
  return rows.map((row) => {
    const point = part < 0 ? null : pointAt(doc.points, row, part);
    return point ? -(point.y + cropY(doc, row)) : null;
  });
}

function stanceOf(series: readonly (number | null)[]): Set<number> {
  const first = series.find((h) => h !== null);
  if (first === undefined || first === null) return new Set();
  let previous = first;
  const filled = series.map((h) => (h === null ? previous : (previous = h)));
  return footLowFrames(filled.map((y) => ({ x: 0, y })));
}

export function passPreviewMetrics(doc: PreviewDocument, rows: readonly number[]): PassPreview {
  const head = doc.bodyparts.indexOf('head');
  const wither = doc.bodyparts.indexOf('wither');
  const angles = rows.map((row) => {
    const h = head < 0 ? null : pointAt(doc.points, row, head);
    const w = wither < 0 ? null : pointAt(doc.points, row, wither);
    if (!h || !w) return null;
    const dy = w.y - h.y;
    const dx = Math.abs(h.x - w.x);
    if (Math.abs(dy) < 1e-6 && dx < 1e-6) return null;
    return (Math.atan2(dy, dx) * 180) / Math.PI;
  });
  const stance = Object.fromEntries(
    STANCE_FEET.map((foot) => [foot, stanceOf(heights(doc, rows, foot))]),
  ) as Record<StanceFoot, Set<number>>;
  return { rows: [...rows], angles, croup: heights(doc, rows, 'croup'), stance };
}

/**
 * The mean head–withers angle while only the left front foot stands against while only the right
 * one does, over the given passes; null when either has no frame or the means are equal.
 */
export function headReading(previews: readonly PassPreview[]): HeadReading | null {
  const sums = { left: [0, 0], right: [0, 0] };
  for (const preview of previews) {
    preview.angles.forEach((angle, i) => {
      if (angle === null) return;
      const left = preview.stance.leftfrontfoot.has(i);
      const right = preview.stance.rightfrontfoot.has(i);
      const side = left && !right ? sums.left : right && !left ? sums.right : null;
      if (!side) return;
      side[0] = (side[0] ?? 0) + angle;
      side[1] = (side[1] ?? 0) + 1;
    });
  }
  const [leftSum = 0, leftCount = 0] = sums.left;
  const [rightSum = 0, rightCount = 0] = sums.right;
  if (leftCount === 0 || rightCount === 0) return null;
  const left = leftSum / leftCount;
  const right = rightSum / rightCount;
  if (left === right) return null;
  return { left, right, difference: Math.abs(left - right), higher: left > right ? 'left' : 'right' };
}
