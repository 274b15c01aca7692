import type { PoseOverlay } from './overlay';
import type { PreparedPoseOverlay } from './prepare';

// What drawing needs of a 2-D canvas context; the transform and styles are the caller's.
export type PoseCanvasContext = Pick<
  CanvasRenderingContext2D,
  | 'beginPath'
  | 'moveTo'
  | 'lineTo'
  | 'arc'
  | 'stroke'
  | 'fill'
  | 'globalAlpha'
  | 'strokeStyle'
  | 'fillStyle'
  | 'lineWidth'
  | 'lineCap'
>;

// "ground" keeps the trail fixed to the ground while the analysis frame follows the horse;
// "horse" shows the movement relative to the horse's body.
export type TrailMode = 'none' | 'ground' | 'horse';

export interface DrawPoseOptions {
  // Canvas position of the picture's top-left corner and canvas units per overlay pixel.
  ox: number;
  oy: number;
  sx: number;
  sy: number;
  radius: number;
  trail?: TrailMode;
  // False hides the points (the trail may still be drawn).
  points?: boolean;
  // Index of a body part to ring; any index that is no part rings nothing.
  highlight?: number;
}

// The trail spans the current row and the ten before it; its newest step is drawn at this alpha.
export const TRAIL_ROWS = 10;
export const TRAIL_MAX_ALPHA = 0.65;
export const MISSING_COLOR = '#ffffff';
export const HIGHLIGHT_COLOR = '#ffffff';
export const HIGHLIGHT_WIDTH = 2;
export const MIN_TRAIL_WIDTH = 1.5;
export const TRAIL_WIDTH_PER_RADIUS = 0.7;

// This runs on every displayed video frame, so the trail offsets go into these two buffers, shared
// by every call, instead of fresh arrays; that is also why the trail is capped at its 11 rows.
const trailDx = new Float64Array(TRAIL_ROWS + 1);
const trailDy = new Float64Array(TRAIL_ROWS + 1);

function partColor(overlay: PoseOverlay, part: number): string {
  const color = overlay.colors[part];
  return typeof color === 'string' ? color : MISSING_COLOR;
}

function drawTrail(
  ctx: PoseCanvasContext,
  prepared: PreparedPoseOverlay,
  overlay: PoseOverlay,
  row: number,
  mode: Exclude<TrailMode, 'none'>,
  options: DrawPoseOptions,
): void {
  const { positions, segment, partCount } = prepared;
  const first = Math.max(0, row - TRAIL_ROWS);
  for (let r = first; r <= row; r++) {
    const k = r - first;
    if (mode === 'horse') {
      trailDx[k] = prepared.centerX[row]! - prepared.centerX[r]!;
      trailDy[k] = prepared.centerY[row]! - prepared.centerY[r]!;
    } else {
      trailDx[k] = prepared.cropX[r]! - prepared.cropX[row]!;
      trailDy[k] = prepared.cropY[r]! - prepared.cropY[row]!;
    }
  }
  const current = segment[row];
  ctx.lineCap = 'round';
  ctx.lineWidth = Math.max(TRAIL_WIDTH_PER_RADIUS * options.radius, MIN_TRAIL_WIDTH);
  for (let p = 0; p < partCount; p++) {
    ctx.strokeStyle = partColor(overlay, p);
    for (let r = first + 1; r <= row; r++) {
      // A step never joins two stretches of footage, nor shows footage other than the current one.
      if (segment[r - 1] !== current || segment[r] !== current) continue;
      const from = ((r - 1) * partCount + p) * 2;
      const to = (r * partCount + p) * 2;
      const k = r - first;
      const x0 = positions[from]!;
      const x1 = positions[to]!;
      if (
        Number.isNaN(x0) ||
        Number.isNaN(x1) ||
        Number.isNaN(trailDx[k - 1]!) ||
        Number.isNaN(trailDx[k]!)
      ) {
        continue;
      }
      ctx.globalAlpha = (TRAIL_MAX_ALPHA * k) / TRAIL_ROWS;
      ctx.beginPath();
      ctx.moveTo(
        options.ox + (x0 + trailDx[k - 1]!) * options.sx,
        options.oy + (positions[from + 1]! + trailDy[k - 1]!) * options.sy,
      );
      ctx.lineTo(
        options.ox + (x1 + trailDx[k]!) * options.sx,
        options.oy + (positions[to + 1]! + trailDy[k]!) * options.sy,
      );
      ctx.stroke();
    }
  }
  ctx.globalAlpha = 1;
}

function drawPoints(
  ctx: PoseCanvasContext,
  prepared: PreparedPoseOverlay,
  overlay: PoseOverlay,
  row: number,
  options: DrawPoseOptions,
): void {
  const { positions, partCount } = prepared;
  for (let p = 0; p < partCount; p++) {
    const at = (row * partCount + p) * 2;
    const x = positions[at]!;
    if (Number.isNaN(x)) continue;
    ctx.beginPath();
    ctx.arc(
      options.ox + x * options.sx,
      options.oy + positions[at + 1]! * options.sy,
      options.radius,
      0,
      2 * Math.PI,
    );
    ctx.fillStyle = partColor(overlay, p);
    ctx.fill();
    if (p === options.highlight) {
      ctx.strokeStyle = HIGHLIGHT_COLOR;
      ctx.lineWidth = HIGHLIGHT_WIDTH;
      ctx.stroke();
    }
  }
}

// Draws one row of a prepared document: the fading trail first, then the points over it. Allocates
// nothing, so it can run on every displayed frame; the global alpha is 1 when it returns.
export function drawPoseFrame(
  ctx: PoseCanvasContext,
  prepared: PreparedPoseOverlay,
  overlay: PoseOverlay,
  row: number,
  options: DrawPoseOptions,
): void {
  if (!Number.isInteger(row) || row < 0 || row >= prepared.frameCount) return;
  const trail = options.trail ?? 'none';
  if (trail !== 'none') drawTrail(ctx, prepared, overlay, row, trail, options);
  if (options.points !== false) drawPoints(ctx, prepared, overlay, row, options);
}
