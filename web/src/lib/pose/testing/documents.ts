import type { PoseOverlay } from '../overlay';

const PALETTE = ['#e11d48', '#2563eb', '#16a34a', '#ca8a04', '#9333ea'];

// A version-1 document of 320 x 180 at 30 fps with one colour per part; fields given win.
export function poseDocument(
  fields: Partial<PoseOverlay> & Pick<PoseOverlay, 'bodyparts' | 'points'>,
): PoseOverlay {
  return {
    version: 1,
    width: 320,
    height: 180,
    fps: 30,
    radius: 4,
    colors: fields.bodyparts.map((_, i) => PALETTE[i % PALETTE.length]!),
    ...fields,
  };
}

// Rows of a document with one part that stands still at (x, y).
export function stillRows(count: number, x: number, y: number): number[][] {
  return Array.from({ length: count }, () => [x, y]);
}
