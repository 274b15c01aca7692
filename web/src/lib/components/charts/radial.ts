// The radial frame shared by the head angle charts: a 400 by 400 drawing in which an angle is a
// spoke from the centre. Display angles run so that 180 is level ground ahead of the horse; the
// drawing is mirrored for a horse moving right to left so that its head always points the way it
// goes.

import { isFiniteNumber, mean } from '$lib/gait/math';
import { LEG_COLORS } from '$lib/pose/legColors';

export const CENTRE = 200;
export const OUTER_RADIUS = 160;
export const RINGS = [40, 80, 120, 160] as const;
export const TICK_RADIUS = 165;
export const LABEL_RADIUS = 180;
export const SPOKE_RADIUS = 152;
export const MEAN_RADIUS = 156.8;
const VIEW_RADIUS = 190;
const VIEW_MARGIN = 25;
// The narrowest arc a full chart shows, so that a nearly constant series still reads as a fan.
const MIN_FULL_RANGE = 60;
const FULL_RANGE_PAD = 20;
const MIN_SIMPLE_RANGE = 8;
// The simple chart's two spokes lie close together; its range is drawn over at least this arc.
const MIN_SIMPLE_ARC = 70;

export type Range = readonly [number, number];

export interface Tick {
  /** Where the tick is drawn, after any stretching. */
  at: number;
  /** The tick's own display angle, before stretching. */
  angle: number;
  label: string;
}

export interface RadialFrame {
  range: Range | null;
  ticks: Tick[];
  viewBox: string;
  /** The display angle at which a value is drawn (stretched for the simple chart). */
  place: (angle: number) => number;
}

/** The point at a display angle (degrees) and radius; mirrored left to right unless moving left to right. */
export function radialPoint(angle: number, radius: number, direction: string): { x: number; y: number } {
  const radians = (angle * Math.PI) / 180;
  const dx = radius * Math.cos(radians);
  return {
    x: direction === 'left_to_right' ? CENTRE - dx : CENTRE + dx,
    y: CENTRE + radius * Math.sin(radians),
  };
}

/** Keeps a display angle within one turn. */
export const clampAngle = (angle: number): number => Math.min(360, Math.max(0, angle));

function atLeast(range: Range, width: number): Range {
  const [lo, hi] = range;
  if (hi - lo >= width) return range;
  const middle = (lo + hi) / 2;
  return [middle - width / 2, middle + width / 2];
}

/** The arc of a full chart: its display angles padded by 20 degrees, at least 60 degrees wide. */
export function fullRange(displayAngles: readonly number[]): Range | null {
  if (displayAngles.length === 0) return null;
  const lo = Math.min(...displayAngles);
  const hi = Math.max(...displayAngles);
  return atLeast([lo - FULL_RANGE_PAD, hi + FULL_RANGE_PAD], MIN_FULL_RANGE);
}

/** The arc of the simple chart around its one or two mean angles, at least 8 degrees wide. */
export function simpleRange(displayAngles: readonly number[]): Range | null {
  if (displayAngles.length === 0) return null;
  const lo = Math.min(...displayAngles);
  const hi = Math.max(...displayAngles);
  const margin = Math.max(3, 0.6 * (hi - lo));
  return atLeast([lo - margin, hi + margin], MIN_SIMPLE_RANGE);
}

/** The tick step of the simple chart, coarser as its arc widens. */
export function simpleStep(range: Range): number {
  const width = range[1] - range[0];
  if (width <= 10) return 1;
  if (width <= 25) return 2;
  if (width <= 50) return 5;
  return 10;
}

/** Every multiple of the step inside the range. */
export function tickAngles(range: Range, step: number): number[] {
  const angles: number[] = [];
  // The small epsilon keeps a bound that is a multiple in theory but not in floating point.
  const first = Math.ceil(range[0] / step - 1e-9) * step;
  for (let angle = first; angle <= range[1] + 1e-9; angle += step) angles.push(Math.round(angle * 1e6) / 1e6);
  return angles;
}

/** Stretches a narrow range about its middle so that it covers 70 degrees of arc. */
export function stretcher(range: Range | null): (angle: number) => number {
  if (!range) return (angle) => angle;
  const width = range[1] - range[0];
  if (width >= MIN_SIMPLE_ARC || width <= 0) return (angle) => angle;
  const middle = (range[0] + range[1]) / 2;
  return (angle) => middle + ((angle - middle) * MIN_SIMPLE_ARC) / width;
}

/** The view box around the centre and the drawn arc; the whole square without a range. */
export function viewBox(
  range: Range | null,
  step: number,
  direction: string,
  place: (angle: number) => number,
  withZero: boolean,
): string {
  if (!range) return '0 0 400 400';
  const points = [{ x: CENTRE, y: CENTRE }];
  for (let angle = range[0]; angle <= range[1] + 1e-9; angle += step) {
    points.push(radialPoint(place(angle), VIEW_RADIUS, direction));
  }
  points.push(radialPoint(place(range[1]), VIEW_RADIUS, direction));
  // An arc that touches the zero angle wraps round; the point at zero closes the box there.
  if (withZero && (range[0] <= 10 || range[1] >= 350)) points.push(radialPoint(0, VIEW_RADIUS, direction));
  const xs = points.map((p) => p.x);
  const ys = points.map((p) => p.y);
  const x = Math.min(...xs) - VIEW_MARGIN;
  const y = Math.min(...ys) - VIEW_MARGIN;
  const width = Math.max(...xs) + VIEW_MARGIN - x;
  const height = Math.max(...ys) + VIEW_MARGIN - y;
  return [x, y, width, height].map((n) => Number(n.toFixed(2))).join(' ');
}

function frameOf(
  range: Range | null,
  step: number,
  tickStep: number,
  labelOffset: number,
  direction: string,
  place: (angle: number) => number,
  withZero: boolean,
): RadialFrame {
  const angles = range ? tickAngles(range, tickStep) : tickAngles([0, 330], 30);
  return {
    range,
    ticks: angles.map((angle) => ({ at: place(angle), angle, label: `${angle - labelOffset}°` })),
    viewBox: viewBox(range, step, direction, place, withZero),
    place,
  };
}

/** The frame of a chart with one spoke per frame, ticked every 10 degrees. */
export function fullFrame(
  displayAngles: readonly number[],
  labelOffset: number,
  direction: string,
): RadialFrame {
  return frameOf(fullRange(displayAngles), 0.5, 10, labelOffset, direction, (a) => a, true);
}

/** The frame of the simple chart, stretched when its arc is narrower than 70 degrees. */
export function simpleFrame(displayAngles: readonly number[], direction: string): RadialFrame {
  const range = simpleRange(displayAngles);
  const place = stretcher(range);
  return frameOf(range, 0.1, range ? simpleStep(range) : 30, 180, direction, place, false);
}

export interface SeriesStats {
  mean: number;
  median: number;
  min: number;
  max: number;
  stdDev: number;
  count: number;
}

/** Mean, min, max, the upper median (index floor(n / 2)) and the population deviation. */
export function seriesStats(values: readonly number[]): SeriesStats | null {
  const usable = values.filter(isFiniteNumber);
  if (usable.length === 0) return null;
  const sorted = [...usable].sort((a, b) => a - b);
  const average = mean(sorted);
  const variance = mean(sorted.map((value) => (value - average) ** 2));
  return {
    mean: average,
    median: sorted[Math.floor(sorted.length / 2)]!,
    min: sorted[0]!,
    max: sorted.at(-1)!,
    stdDev: Math.sqrt(variance),
    count: sorted.length,
  };
}

/** The percentage of values below 0, rounded to a whole number. */
export function behindVerticalShare(values: readonly number[]): number {
  if (values.length === 0) return 0;
  return Math.round((values.filter((value) => value < 0).length / values.length) * 100);
}

/** The colour of the check box: green for none, orange below a fifth, red from there. */
export function shareTone(share: number): 'green' | 'orange' | 'red' {
  if (share === 0) return 'green';
  return share < 20 ? 'orange' : 'red';
}

/** The sample closest to the player's frame (the first of equally close ones); none without a frame. */
export function nearestSample<T extends { frame: number }>(
  samples: readonly T[],
  currentFrame: number | null | undefined,
): T | null {
  if (!isFiniteNumber(currentFrame)) return null;
  let best: T | null = null;
  let distance = Infinity;
  for (const sample of samples) {
    const d = Math.abs(sample.frame - currentFrame);
    if (d < distance) {
      best = sample;
      distance = d;
    }
  }
  return best;
}

export const STANCE_COLOURS = {
  right: LEG_COLORS.rightFront,
  left: LEG_COLORS.leftFront,
  swing: '#94a3b8',
} as const;

/** An angle with one decimal and the degree sign; a dash when there is none. */
export const degrees = (value: number | null | undefined): string =>
  isFiniteNumber(value) ? `${value.toFixed(1)}°` : '—';

export interface StanceShown {
  right: boolean;
  left: boolean;
  swing: boolean;
}

export interface StanceSets {
  right: ReadonlySet<number>;
  left: ReadonlySet<number>;
}

/**
 * A frame's colour by the front foot on the ground. A frame in both stances takes the colour of
 * the one stance shown, else the leading foot's: the left for a horse moving left to right.
 */
export function stanceColour(frame: number, sets: StanceSets, shown: StanceShown, direction: string): string {
  const right = sets.right.has(frame);
  const left = sets.left.has(frame);
  if (right && !left) return STANCE_COLOURS.right;
  if (left && !right) return STANCE_COLOURS.left;
  if (!right && !left) return STANCE_COLOURS.swing;
  if (shown.right && !shown.left) return STANCE_COLOURS.right;
  if (shown.left && !shown.right) return STANCE_COLOURS.left;
  return direction === 'left_to_right' ? STANCE_COLOURS.left : STANCE_COLOURS.right;
}

/** Whether a frame's spoke is drawn under the legend's flags. */
export function stanceVisible(frame: number, sets: StanceSets, shown: StanceShown): boolean {
  const right = sets.right.has(frame);
  const left = sets.left.has(frame);
  if (right && left) return shown.right || shown.left;
  if (right) return shown.right;
  if (left) return shown.left;
  return shown.swing;
}
