// A label that does not fit pans by its overflow at about 24 px/s each way (the 0.7 leaves the
// resting phases of the loop out of that speed), never faster than one loop in 8 s.
export const MIN_PAN_LOOP_SECONDS = 8;

export function panLoopSeconds(overflowPx: number): number {
  return Math.max(MIN_PAN_LOOP_SECONDS, ((overflowPx / 24) * 2) / 0.7);
}

// Rounding of the layout may leave a fitting label a fraction of a pixel wider than its box.
export function isOverflowing(overflowPx: number): boolean {
  return overflowPx > 1;
}
