// Drawing of one frame with its body points, at the stage's zoom and pan.

import { pointAt, type Rows } from '$lib/pose/editing';

export const EDITOR_COLORS = {
  left: '#3b82f6',
  right: '#f97316',
  selected: '#facc15',
  checked: '#22c55e',
} as const;

const BODY_LINE = ['nose', 'head', 'neck', 'wither', 'back', 'croup'];
const LEG_CHAINS = [
  ['hip', 'stifle', 'hock', 'hindfetlock', 'hindfoot'],
  ['shoulder', 'elbow', 'knee', 'frontfetlock', 'frontfoot'],
];

/** Stage zoom: 1.15 per wheel step, between 0.2 and 12. */
export const ZOOM_STEP = 1.15;
export const ZOOM_MIN = 0.2;
export const ZOOM_MAX = 12;

export interface View {
  scale: number;
  offsetX: number;
  offsetY: number;
}

export interface StageDocument {
  width: number;
  height: number;
  radius?: number;
  bodyparts: readonly string[];
  colors: readonly string[];
  points: Rows;
}

/** The picture fitted into the stage and centred. */
export function fitView(
  stageWidth: number,
  stageHeight: number,
  doc: Pick<StageDocument, 'width' | 'height'>,
): View {
  const scale = Math.min(stageWidth / doc.width, stageHeight / doc.height);
  return {
    scale,
    offsetX: (stageWidth - doc.width * scale) / 2,
    offsetY: (stageHeight - doc.height * scale) / 2,
  };
}

/** The view after a wheel step at (x, y) on the stage, keeping the picture point there fixed. */
export function zoomAt(view: View, x: number, y: number, zoomIn: boolean): View {
  const scale = Math.min(ZOOM_MAX, Math.max(ZOOM_MIN, view.scale * (zoomIn ? ZOOM_STEP : 1 / ZOOM_STEP)));
  const px = (x - view.offsetX) / view.scale;
  const py = (y - view.offsetY) / view.scale;
  return { scale, offsetX: x - px * scale, offsetY: y - py * scale };
}

export const sideColor = (name: string): string =>
  name.startsWith('left') ? EDITOR_COLORS.left : name.startsWith('right') ? EDITOR_COLORS.right : '#ffffff';

/** The radius of a point's disc in picture pixels: a fixed size on screen whatever the zoom. */
export const pointRadius = (doc: Pick<StageDocument, 'radius'>, scale: number): number =>
  (Math.max(3, doc.radius || 5) / Math.sqrt(scale)) * 1.2;

export interface StageFrame {
  doc: StageDocument;
  row: number;
  selected: number;
  lines: boolean;
  image: CanvasImageSource | null;
}

export function drawStage(
  ctx: CanvasRenderingContext2D,
  width: number,
  height: number,
  view: View,
  frame: StageFrame,
): void {
  const { doc, row } = frame;
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.fillStyle = '#111';
  ctx.fillRect(0, 0, width, height);
  ctx.setTransform(view.scale, 0, 0, view.scale, view.offsetX, view.offsetY);
  if (frame.image) ctx.drawImage(frame.image, 0, 0, doc.width, doc.height);
  else {
    ctx.fillStyle = '#333';
    ctx.fillRect(0, 0, doc.width, doc.height);
  }
  const at = (name: string) => {
    const part = doc.bodyparts.indexOf(name);
    return part < 0 ? null : pointAt(doc.points, row, part);
  };
  const chain = (names: readonly string[], color: string) => {
    ctx.strokeStyle = color;
    ctx.lineWidth = 2 / view.scale;
    ctx.beginPath();
    let open = false;
    for (const name of names) {
      const p = at(name);
      if (!p) {
        open = false;
        continue;
      }
      if (open) ctx.lineTo(p.x, p.y);
      else ctx.moveTo(p.x, p.y);
      open = true;
    }
    ctx.stroke();
  };
  if (frame.lines) {
    chain(BODY_LINE, 'rgba(255, 255, 255, 0.6)');
    for (const links of LEG_CHAINS) {
      chain(
        links.map((base) => `left${base}`),
        EDITOR_COLORS.left,
      );
      chain(
        links.map((base) => `right${base}`),
        EDITOR_COLORS.right,
      );
    }
  }
  const radius = pointRadius(doc, view.scale);
  doc.bodyparts.forEach((name, part) => {
    const p = pointAt(doc.points, row, part);
    if (!p) return;
    ctx.beginPath();
    ctx.arc(p.x, p.y, radius, 0, Math.PI * 2);
    ctx.fillStyle = doc.colors[part] ?? '#ffffff';
    ctx.fill();
    ctx.lineWidth = 1.5 / view.scale;
    ctx.strokeStyle = sideColor(name);
    ctx.stroke();
    if (part === frame.selected) {
      ctx.beginPath();
      ctx.arc(p.x, p.y, radius * 2.2, 0, Math.PI * 2);
      ctx.strokeStyle = EDITOR_COLORS.selected;
      ctx.lineWidth = 2 / view.scale;
      ctx.stroke();
    }
  });
  ctx.setTransform(1, 0, 0, 1, 0, 0);
}

/** The visible point nearest to (x, y) in picture pixels within `reach`, or −1. */
export function nearestPoint(doc: StageDocument, row: number, x: number, y: number, reach: number): number {
  let best = -1;
  let bestDistance = reach;
  doc.bodyparts.forEach((_, part) => {
    const p = pointAt(doc.points, row, part);
    if (!p) return;
    const distance = Math.hypot(p.x - x, p.y - y);
    if (distance <= bestDistance) {
      best = part;
      bestDistance = distance;
    }
  });
  return best;
}
