// A media clock: the media time that is being shown, predicted from one anchor and the playback
// rate, and nudged towards each new sample so that the irregular time updates of the video element
// do not make the points jitter.
export interface MediaClock {
  // Anchor media time in seconds and the wall time (ms, monotonic page clock) it belongs to;
  // anchorWall is -1 while the clock is unanchored.
  anchorMedia: number;
  anchorWall: number;
}

// Gains on the element's time updates and on presented-frame samples, which are more exact.
export const TIME_UPDATE_GAIN = 0.15;
export const PRESENTED_FRAME_GAIN = 0.5;
// Errors above this (scaled by faster rates) are seeks or loop restarts, followed at once.
export const CLOCK_SNAP_SECONDS = 0.2;

export function createMediaClock(): MediaClock {
  return { anchorMedia: 0, anchorWall: -1 };
}

export function isAnchored(clock: MediaClock): boolean {
  return clock.anchorWall >= 0;
}

export function unanchor(clock: MediaClock): void {
  clock.anchorWall = -1;
}

function effectiveRate(rate: number): number {
  return rate === 0 ? 1 : rate;
}

export function predictMediaTime(clock: MediaClock, wallMs: number, rate: number): number {
  return clock.anchorMedia + ((wallMs - clock.anchorWall) / 1000) * effectiveRate(rate);
}

export function feedMediaClock(
  clock: MediaClock,
  mediaTime: number,
  wallMs: number,
  gain: number,
  rate: number,
): void {
  if (isAnchored(clock)) {
    const predicted = predictMediaTime(clock, wallMs, rate);
    const error = mediaTime - predicted;
    clock.anchorMedia =
      Math.abs(error) > CLOCK_SNAP_SECONDS * Math.max(1, rate) ? mediaTime : predicted + gain * error;
  } else {
    clock.anchorMedia = mediaTime;
  }
  clock.anchorWall = wallMs;
}
