function clampRow(row: number, rowCount: number): number {
  return Math.max(0, Math.min(rowCount - 1, row));
}

// The row shown at a time read from the video element. The small bias keeps a time that lands a
// hair below a frame boundary (as 1/30 s does in floating point) on the frame it means.
export function rowAt(seconds: number, fps: number, rowCount: number): number {
  return clampRow(Math.floor(seconds * fps + 0.001), rowCount);
}

// The row of the exact media time of a presented frame.
export function rowNear(seconds: number, fps: number, rowCount: number): number {
  return clampRow(Math.round(seconds * fps), rowCount);
}
