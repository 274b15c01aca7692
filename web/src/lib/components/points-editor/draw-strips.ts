// The timeline of all rows and the preview charts of the current pass.

import { pointAt, type Rows } from '$lib/pose/editing';
import type { PassPreview } from '$lib/pose/pass-preview';
import { EDITOR_COLORS } from './draw-stage';

export interface TimelineInput {
  rowCount: number;
  width: number;
  bodyparts: readonly string[];
  points: Rows;
  passRows: readonly (readonly number[])[];
  directions: readonly string[];
  row: number;
  range: [number, number] | null;
  edited: ReadonlySet<number>;
  checked: ReadonlySet<number>;
}

/** A foot's forward distance from a body point in the direction of travel, per row. */
function forward(
  input: TimelineInput,
  foot: string,
  body: string,
  sign: (row: number) => number,
): (number | null)[] {
  const f = input.bodyparts.indexOf(foot);
  const b = input.bodyparts.indexOf(body);
  return Array.from({ length: input.rowCount }, (_, row) => {
    const footAt = f < 0 ? null : pointAt(input.points, row, f);
    const bodyAt = b < 0 ? null : pointAt(input.points, row, b);
    return footAt && bodyAt ? sign(row) * (footAt.x - bodyAt.x) : null;
  });
}

function curve(
  ctx: CanvasRenderingContext2D,
  values: readonly (number | null)[],
  x: (i: number) => number,
  y: (v: number) => number,
  color: string,
): void {
  ctx.strokeStyle = color;
  ctx.lineWidth = 1.5;
  ctx.beginPath();
  let open = false;
  values.forEach((value, i) => {
    if (value === null) {
      open = false;
      return;
    }
    if (open) ctx.lineTo(x(i), y(value));
    else ctx.moveTo(x(i), y(value));
    open = true;
  });
  ctx.stroke();
}

export function drawTimeline(
  ctx: CanvasRenderingContext2D,
  w: number,
  h: number,
  input: TimelineInput,
  labels: [string, string],
): void {
  const n = Math.max(1, input.rowCount);
  const x = (row: number) => ((row + 0.5) / n) * w;
  input.passRows.forEach((rows, i) => {
    if (rows.length === 0) return;
    ctx.fillStyle = i % 2 === 0 ? 'rgba(255,255,255,0.05)' : 'rgba(255,255,255,0.09)';
    ctx.fillRect((rows[0]! / n) * w, 0, (rows.length / n) * w, h);
  });
  if (input.range) {
    const [a, b] = input.range[0] <= input.range[1] ? input.range : [input.range[1], input.range[0]];
    ctx.fillStyle = 'rgba(250, 204, 21, 0.2)';
    ctx.fillRect((a / n) * w, 0, ((b - a + 1) / n) * w, h);
  }
  const directionOf = (row: number) =>
    input.directions[input.passRows.findIndex((rows) => rows.includes(row))];
  const sign = (row: number) => (directionOf(row) === 'right_to_left' ? -1 : 1);
  const track = 0.35 * input.width;
  const tracks: [string, string, string][] = [
    ['hind', 'croup', labels[0]],
    ['front', 'wither', labels[1]],
  ];
  const half = (h - 8) / 4;
  tracks.forEach(([leg, body, label], i) => {
    const mid = 4 + half * (2 * i + 1);
    ctx.strokeStyle = 'rgba(255,255,255,0.15)';
    ctx.beginPath();
    ctx.moveTo(0, mid);
    ctx.lineTo(w, mid);
    ctx.stroke();
    const y = (v: number) => mid - Math.max(-1, Math.min(1, v / track)) * half;
    curve(ctx, forward(input, `left${leg}foot`, body, sign), x, y, EDITOR_COLORS.left);
    curve(ctx, forward(input, `right${leg}foot`, body, sign), x, y, EDITOR_COLORS.right);
    ctx.fillStyle = 'rgba(255,255,255,0.7)';
    ctx.font = '10px sans-serif';
    ctx.fillText(label, 4, mid - half + 11);
  });
  ctx.fillStyle = EDITOR_COLORS.selected;
  for (const row of input.edited) ctx.fillRect(x(row) - 0.5, 0, 1, 5);
  ctx.fillStyle = EDITOR_COLORS.checked;
  for (const row of input.checked) ctx.fillRect(x(row) - 0.5, h - 5, 1, 5);
  ctx.fillStyle = '#ffffff';
  ctx.fillRect(x(input.row) - 1, 0, 2, h);
}

/** The series scaled between its minimum and maximum, widened by 1 on both sides when flat. */
export function seriesExtent(values: readonly (number | null)[]): [number, number] | null {
  const present = values.filter((v): v is number => v !== null);
  if (present.length === 0) return null;
  const lo = Math.min(...present);
  const hi = Math.max(...present);
  return lo === hi ? [lo - 1, hi + 1] : [lo, hi];
}

export interface PreviewBand {
  label: string;
  values: readonly (number | null)[];
  unit: string;
}

export function drawPreview(
  ctx: CanvasRenderingContext2D,
  w: number,
  h: number,
  preview: PassPreview,
  bands: readonly PreviewBand[],
  current: number,
  edited: ReadonlySet<number>,
): void {
  const n = Math.max(1, preview.rows.length);
  const x = (i: number) => ((i + 0.5) / n) * w;
  const bandHeight = h / bands.length;
  bands.forEach((band, b) => {
    const top = b * bandHeight;
    const extent = seriesExtent(band.values);
    ctx.fillStyle = 'rgba(255,255,255,0.75)';
    ctx.font = '10px sans-serif';
    const caption = extent
      ? `${band.label}  ${Math.max(...band.values.filter((v): v is number => v !== null)).toFixed(1)}${band.unit} / ${Math.min(...band.values.filter((v): v is number => v !== null)).toFixed(1)}${band.unit}`
      : band.label;
    ctx.fillText(caption, 4, top + 11);
    const plotTop = top + 14;
    const plotHeight = bandHeight - 26;
    if (extent) {
      const [lo, hi] = extent;
      curve(ctx, band.values, x, (v) => plotTop + (1 - (v - lo) / (hi - lo)) * plotHeight, '#e5e7eb');
    }
    const stanceTop = plotTop + plotHeight + 3;
    const bars: [Set<number>, string, number][] = [
      [preview.stance.leftfrontfoot, EDITOR_COLORS.left, 0],
      [preview.stance.rightfrontfoot, EDITOR_COLORS.right, 4],
    ];
    for (const [frames, color, offset] of bars) {
      ctx.fillStyle = color;
      for (const i of frames) ctx.fillRect((i / n) * w, stanceTop + offset, w / n + 0.5, 3);
    }
  });
  ctx.fillStyle = EDITOR_COLORS.selected;
  preview.rows.forEach((row, i) => {
    if (edited.has(row)) ctx.fillRect(x(i) - 0.5, 0, 1, 4);
  });
  const index = preview.rows.indexOf(current);
  if (index >= 0) ctx.fillRect(x(index) - 0.75, 0, 1.5, h);
}
