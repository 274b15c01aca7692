import type { PreparedPoseOverlay } from './prepare';

// A mouse is precise; a finger covers more of the screen, so a tap reaches further.
export const MOUSE_HIT_TOLERANCE_PX = 8;
export const TOUCH_HIT_TOLERANCE_PX = 18;

export interface HitLayout {
  ox: number;
  oy: number;
  sx: number;
  sy: number;
  radius: number;
}

// The body part of `row` whose drawn centre is nearest to (x, y), both relative to the video
// element's box, within radius + tolerance; on equal distance the later part wins, since it is drawn
// on top. Answers -1 when none is that close.
export function hitTestPose(
  prepared: PreparedPoseOverlay,
  row: number,
  layout: HitLayout,
  x: number,
  y: number,
  tolerance: number,
): number {
  if (!Number.isInteger(row) || row < 0 || row >= prepared.frameCount) return -1;
  const reach = layout.radius + tolerance;
  let best = -1;
  let bestDistance = Infinity;
  for (let p = 0; p < prepared.partCount; p++) {
    const at = (row * prepared.partCount + p) * 2;
    const px = prepared.positions[at]!;
    if (Number.isNaN(px)) continue;
    const distance = Math.hypot(
      layout.ox + px * layout.sx - x,
      layout.oy + prepared.positions[at + 1]! * layout.sy - y,
    );
    if (distance <= reach && distance <= bestDistance) {
      best = p;
      bestDistance = distance;
    }
  }
  return best;
}
