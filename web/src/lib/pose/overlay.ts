// The pose document of an analysis: the body points that the backend's pose model found in every
// frame of the analysis video.

// One [first row, first source frame, last source frame] entry: the rows from the first row on show
// those source-video frames. Every entry starts a new stretch of continuous footage.
export type SourceRange = [firstRow: number, firstSourceFrame: number, lastSourceFrame: number];

export interface PoseOverlay {
  version: 1;
  // Size in pixels of the frames that the points refer to.
  width: number;
  height: number;
  fps?: number;
  radius?: number;
  bodyparts: string[];
  // One canvas colour per body part, in `bodyparts` order.
  colors: string[];
  // One row per frame: x0, y0, x1, y1, ... in `bodyparts` order; a negative or missing coordinate
  // marks a part that is not visible in that frame.
  points: number[][];
  sourceRanges?: SourceRange[];
  // The offset [x, y] of the analysis frame inside the source frame, one entry per row.
  crop?: [number, number][];
  // Fields we do not know pass through unchanged (the points editor adds `passes`).
  [field: string]: unknown;
}

// The frame rate the player assumes for a document that does not give one.
export const DEFAULT_OVERLAY_FPS = 30;

function isPositive(value: unknown): boolean {
  return typeof value === 'number' && value > 0;
}

// Only the outline is checked here; the rows themselves are read defensively when the document is
// prepared, so a damaged row shows as parts out of view rather than failing.
export function isPoseOverlay(value: unknown): value is PoseOverlay {
  if (typeof value !== 'object' || value === null) return false;
  const doc = value as Record<string, unknown>;
  return (
    doc.version === 1 &&
    Array.isArray(doc.points) &&
    Array.isArray(doc.bodyparts) &&
    Array.isArray(doc.colors) &&
    isPositive(doc.width) &&
    isPositive(doc.height)
  );
}

export function overlayFps(overlay: PoseOverlay): number {
  return isPositive(overlay.fps) && Number.isFinite(overlay.fps)
    ? (overlay.fps as number)
    : DEFAULT_OVERLAY_FPS;
}
