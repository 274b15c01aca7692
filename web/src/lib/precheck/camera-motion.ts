// The camera's own motion, from the motion probes: three small grey frames 1/30 s apart at up to
// 24 sampled times. The background (everything outside the horse and person boxes) gives the image
// velocity between the frames of a probe, whose change is shake and whose size is the pan speed;
// the first frame of each probe against the first usable one gives the drift of the view.

import { base64ToBytes } from '../native/bytes';
import type { MotionProbeSet } from '../native/video';
import { estimateShiftPyramid, matchBlocks, type Shift } from './image-shift';
import { quantileSorted } from './numbers';
import type { Box } from './types';

export interface ProbeInput {
  probe: MotionProbeSet;
  boxes: readonly Box[];
}

export interface ShakeSummary {
  median: number;
  p75: number;
  probes: number;
}

export interface DriftMeasures {
  drifts: number[];
  speeds: number[];
}

export const cameraMotionSettings = {
  /** A probe needs a quarter of its pixels outside the enlarged boxes. */
  backgroundShare: 0.25,
  boxEnlargement: 1.15,
  minProbeSide: 16,
  minShakeProbes: 4,
  /** Pan speed above which a probe shows a turning camera, in frame widths per second: a third of a
   * 65° field of view per second, with a margin. */
  fastProbeSpeed: (0.35 / ((65 * Math.PI) / 180)) * 1.3,
  /** Drift of the view beyond which the camera has moved: 3° of a 65° field of view, with a margin. */
  driftLimit: (3 / 65) * 1.3,
  shakeLimit: 20,
  /** Probes this close to either end take no part in the drift: starting and stopping moves the phone. */
  driftTimeMarginMs: 1000,
} as const;

const {
  backgroundShare: minBackgroundShare,
  boxEnlargement,
  minProbeSide,
  minShakeProbes,
} = cameraMotionSettings;

interface DecodedProbe {
  width: number;
  height: number;
  timesMs: readonly number[];
  frames: [Float32Array, Float32Array, Float32Array];
}

/** Each pixel the mean of itself and those of its eight neighbours that lie inside the image. */
function smooth(bytes: Uint8Array, width: number, height: number): Float32Array {
  // Sums of three along each row, then of three such sums down each column.
  const rows = new Float64Array(width * height);
  for (let y = 0; y < height; y++) {
    const row = y * width;
    for (let x = 0; x < width; x++) {
      rows[row + x] =
        bytes[row + x]! + (x > 0 ? bytes[row + x - 1]! : 0) + (x < width - 1 ? bytes[row + x + 1]! : 0);
    }
  }
  const out = new Float32Array(width * height);
  for (let y = 0; y < height; y++) {
    const across = (y > 0 ? 1 : 0) + 1 + (y < height - 1 ? 1 : 0);
    for (let x = 0; x < width; x++) {
      const i = y * width + x;
      const along = (x > 0 ? 1 : 0) + 1 + (x < width - 1 ? 1 : 0);
      const sum = rows[i]! + (y > 0 ? rows[i - width]! : 0) + (y < height - 1 ? rows[i + width]! : 0);
      out[i] = sum / (across * along);
    }
  }
  return out;
}

/** The probe's three frames, smoothed; null when the probe is too small, short or broken. */
export function decodeProbeFrames(probe: MotionProbeSet): DecodedProbe | null {
  const { width, height, timesMs } = probe;
  if (timesMs.length < 3 || width < minProbeSide || height < minProbeSide) return null;
  let bytes: Uint8Array;
  try {
    bytes = base64ToBytes(probe.frames);
  } catch {
    return null;
  }
  const size = width * height;
  if (bytes.length < 3 * size) return null;
  const frame = (k: number) => smooth(bytes.subarray(k * size, (k + 1) * size), width, height);
  return { width, height, timesMs, frames: [frame(0), frame(1), frame(2)] };
}

/** 1 for background pixels, 0 inside the boxes enlarged by 15 %; boxes with non-finite values mask nothing. */
export function backgroundMask(width: number, height: number, boxes: readonly Box[]): Float32Array {
  const mask = new Float32Array(width * height).fill(1);
  for (const { cx, cy, w, h } of boxes) {
    const hw = (w * boxEnlargement) / 2;
    const hh = (h * boxEnlargement) / 2;
    const x0 = Math.max(0, Math.floor((cx - hw) * width));
    const x1 = Math.min(width - 1, Math.ceil((cx + hw) * width));
    const y0 = Math.max(0, Math.floor((cy - hh) * height));
    const y1 = Math.min(height - 1, Math.ceil((cy + hh) * height));
    for (let y = y0; y <= y1; y++) mask.fill(0, y * width + x0, y * width + x1 + 1);
  }
  return mask;
}

export function hasEnoughBackground(mask: Float32Array): boolean {
  let sum = 0;
  for (const v of mask) sum += v;
  return sum / mask.length >= minBackgroundShare;
}

interface Velocities {
  p: Shift;
  q: Shift;
}

/** Image velocities between frames 0–1 and 1–2, in frame widths per second. */
function probeVelocities(probe: DecodedProbe, mask: Float32Array): Velocities | null {
  const { width, height, frames, timesMs } = probe;
  const s1 = estimateShiftPyramid(frames[0], frames[1], mask, width, height);
  const s2 = estimateShiftPyramid(frames[1], frames[2], mask, width, height);
  const c1 = (timesMs[1]! - timesMs[0]!) / 1000;
  const c2 = (timesMs[2]! - timesMs[1]!) / 1000;
  if (!s1 || !s2 || !(c1 > 0) || !(c2 > 0)) return null;
  return {
    p: { dx: s1.dx / width / c1, dy: s1.dy / width / c1 },
    q: { dx: s2.dx / width / c2, dy: s2.dy / width / c2 },
  };
}

const length = (v: Shift): number => Math.hypot(v.dx, v.dy);

interface UsableProbe {
  decoded: DecodedProbe;
  mask: Float32Array;
  velocities: Velocities | null;
}

// The shake summary and the drifts look at the same probes: each is decoded and measured once.
const measured = new WeakMap<ProbeInput, UsableProbe | null>();

/** A probe with its frames decoded, its own boxes masked and its velocities, when enough background remains. */
function usableProbe(input: ProbeInput): UsableProbe | null {
  if (measured.has(input)) return measured.get(input)!;
  const decoded = decodeProbeFrames(input.probe);
  const mask = decoded && backgroundMask(decoded.width, decoded.height, input.boxes);
  const usable =
    decoded && mask && hasEnoughBackground(mask)
      ? { decoded, mask, velocities: probeVelocities(decoded, mask) }
      : null;
  measured.set(input, usable);
  return usable;
}

function probeShake(input: ProbeInput): number | null {
  const usable = usableProbe(input);
  if (!usable) return null;
  const { velocities } = usable;
  if (!velocities) return null;
  const { p, q } = velocities;
  const times = usable.decoded.timesMs;
  return length({ dx: q.dx - p.dx, dy: q.dy - p.dy }) / ((times[2]! - times[0]!) / 2000);
}

/** Median and upper quartile of the probes' shake; null with fewer than 4 usable probes. */
export function summarizeCameraShake(inputs: readonly ProbeInput[]): ShakeSummary | null {
  const values = inputs
    .map(probeShake)
    .filter((v): v is number => v !== null && Number.isFinite(v))
    .sort((a, b) => a - b);
  if (values.length < minShakeProbes) return null;
  return { median: quantileSorted(values, 0.5), p75: quantileSorted(values, 0.75), probes: values.length };
}

/** Pan speeds of the probes and drifts of the view from the first usable probe, in frame widths. */
export function measureDrifts(inputs: readonly ProbeInput[]): DriftMeasures {
  const drifts: number[] = [];
  const speeds: number[] = [];
  let reference: { frame: Float32Array; boxes: readonly Box[]; width: number; height: number } | null = null;
  for (const input of inputs) {
    const usable = usableProbe(input);
    if (!usable) continue;
    const { decoded, velocities } = usable;
    if (velocities) speeds.push((length(velocities.p) + length(velocities.q)) / 2);
    if (!reference) {
      reference = {
        frame: decoded.frames[0],
        boxes: input.boxes,
        width: decoded.width,
        height: decoded.height,
      };
      continue;
    }
    if (decoded.width !== reference.width || decoded.height !== reference.height) continue;
    const mask = backgroundMask(decoded.width, decoded.height, [...reference.boxes, ...input.boxes]);
    if (!hasEnoughBackground(mask)) continue;
    const shift = matchBlocks(reference.frame, decoded.frames[0], mask, decoded.width, decoded.height);
    if (shift) drifts.push(length(shift) / decoded.width);
  }
  return { drifts, speeds };
}
