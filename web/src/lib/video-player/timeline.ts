// Positions on the video's timeline: frame numbers for the charts that follow the video, and the
// clock text of the control bar.

// A duration the element does not know yet (NaN) or cannot know (a live stream's Infinity) is 0.
export function knownDuration(duration: number): number {
  return Number.isFinite(duration) && duration > 0 ? duration : 0;
}

// The zero-based frame shown at `seconds`, within the frames of the video; always 0 while the
// duration is unknown. The small bias keeps a time a hair below a frame boundary (as 1/30 s is in
// floating point) on the frame it means.
export function frameAt(seconds: number, duration: number, fps: number): number {
  const last = Math.max(1, Math.round(knownDuration(duration) * fps)) - 1;
  const frame = Math.floor(seconds * fps + 0.001);
  return Number.isFinite(frame) ? Math.min(last, Math.max(0, frame)) : 0;
}

// Minutes and two-digit seconds, "0:00" for a time that is not known.
export function formatClock(seconds: number): string {
  if (!Number.isFinite(seconds) || seconds < 0) return '0:00';
  const whole = Math.floor(seconds);
  return `${Math.floor(whole / 60)}:${String(whole % 60).padStart(2, '0')}`;
}

export function clampTime(seconds: number, duration: number): number {
  return Math.min(knownDuration(duration), Math.max(0, seconds));
}
