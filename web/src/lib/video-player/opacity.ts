// The video visibility that the player remembers between runs: how strongly the picture shows
// under the body points.

export const VIDEO_OPACITY_KEY = 'pelmora.videoOpacity';
export const FULL_OPACITY = 1;

// The stored visibility when it is a number from 0 to 1; anything else leaves the picture opaque.
export function parseVideoOpacity(stored: string | null): number {
  if (stored === null || stored.trim() === '') return FULL_OPACITY;
  const value = Number(stored);
  return Number.isFinite(value) && value >= 0 && value <= 1 ? value : FULL_OPACITY;
}

export function readVideoOpacity(): number {
  return parseVideoOpacity(localStorage.getItem(VIDEO_OPACITY_KEY));
}

export function writeVideoOpacity(value: number): void {
  localStorage.setItem(VIDEO_OPACITY_KEY, String(value));
}
