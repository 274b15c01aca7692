// Builders of native answers, probes and grids for the pre-check's unit tests.

import { bytesToBase64 } from '../native/bytes';
import type {
  AppearanceGrid,
  Detection,
  FrameDetections,
  FrameValidationResult,
  MotionProbeSet,
  Rgb,
} from '../native/video';
import type { Pass } from './passes';

export const box = (cx: number, cy: number, w: number, h: number, score = 0.9): Detection => ({
  cx,
  cy,
  w,
  h,
  score,
});

export function frame(index: number, dtMs: number, parts: Partial<FrameDetections> = {}): FrameDetections {
  return {
    frameIndex: index,
    timeMs: Math.round(index * dtMs),
    inferenceMs: 5,
    horses: [],
    persons: [],
    appearance: null,
    motion: null,
    ...parts,
  };
}

/** An answer of `count` frames spread over `durationMs`, each shaped by `parts`. */
export function answer(
  count: number,
  parts: (index: number) => Partial<FrameDetections> = () => ({}),
  { durationMs = count * 333, videoWidth = 1280, videoHeight = 720 } = {},
): FrameValidationResult {
  const dt = count ? durationMs / count : 0;
  return {
    durationMs,
    videoWidth,
    videoHeight,
    frames: Array.from({ length: count }, (_, i) => frame(i, dt, parts(i))),
  };
}

// A smooth texture with gradients in both directions, so that shifts can be measured anywhere.
const texture = (x: number, y: number) =>
  128 + 50 * Math.sin(x / 3.1) * Math.cos(y / 2.7) + 30 * Math.sin((x + 2 * y) / 5.3);

/**
 * A probe of the textured scene: frame k shows it moved right by shifts[k] pixels (fractions are
 * rendered from the texture itself).
 */
export function texturedProbe(
  shifts: [number, number, number],
  timeMs = 1000,
  width = 96,
  height = 54,
): MotionProbeSet {
  const bytes = new Uint8Array(3 * width * height);
  shifts.forEach((shift, k) => {
    for (let y = 0; y < height; y++) {
      for (let x = 0; x < width; x++) {
        bytes[k * width * height + y * width + x] = Math.round(texture(x - shift, y));
      }
    }
  });
  return {
    width,
    height,
    timesMs: [timeMs, timeMs + 1000 / 30, timeMs + 2000 / 30],
    frames: bytesToBase64(bytes),
  };
}

/**
 * An appearance grid whose cells take their colour from the position of their centre, in box
 * widths and heights from the box's top-left corner.
 */
export function grid(colourAt: (x: number, y: number) => Rgb | null): AppearanceGrid {
  const [left, top, right, bottom] = [-0.25, -0.12, 1.25, 1.05];
  const cells: (Rgb | null)[] = [];
  for (let r = 0; r < 20; r++) {
    for (let c = 0; c < 24; c++) {
      cells.push(colourAt(left + ((c + 0.5) / 24) * (right - left), top + ((r + 0.5) / 20) * (bottom - top)));
    }
  }
  return { version: 'appearance-grid-v2', cols: 24, rows: 20, extent: [left, top, right, bottom], cells };
}

/** A horse of one colour in front of a background of another. */
export const horseGrid = (coat: Rgb, background: Rgb) =>
  grid((x, y) => (x >= 0 && x <= 1 && y >= 0 && y <= 1 ? coat : background));

export function pass(parts: Partial<Pass> = {}): Pass {
  return {
    direction: 'leftToRight',
    startMs: 0,
    endMs: 3000,
    travelFraction: 0.9,
    enteredFromEdge: true,
    exitedFromEdge: true,
    speed: 0.3,
    speedCv: 0.1,
    yDrift: 0,
    sizeChange: 0,
    sizeRatio: 1,
    stillS: 0,
    medianH: 0.3,
    ...parts,
  };
}
