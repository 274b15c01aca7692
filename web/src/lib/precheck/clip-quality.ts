// The quality rule a clip must pass before it is sent: long enough to hold two passes, short enough
// for the analysis, and sharp enough to follow the legs.

export interface ClipMeta {
  width: number;
  height: number;
  /** Kept length in seconds. */
  duration: number;
  fps: number;
}

export interface ClipQuality {
  duration: number;
  width: number;
  height: number;
  durationOk: boolean;
  resolutionOk: boolean;
  allPassed: boolean;
}

export const qualityLimits = { shortestS: 5, longestS: 45, shorterSidePx: 720 } as const;

export function clipQuality({
  duration,
  width,
  height,
}: Pick<ClipMeta, 'duration' | 'width' | 'height'>): ClipQuality {
  const durationOk = duration >= qualityLimits.shortestS && duration <= qualityLimits.longestS;
  // A video element that could not tell its size reports 0: that is no reason to refuse the clip.
  const shorter = Math.min(width, height);
  const resolutionOk = shorter === 0 || shorter >= qualityLimits.shorterSidePx;
  return { duration, width, height, durationOk, resolutionOk, allPassed: durationOk && resolutionOk };
}
