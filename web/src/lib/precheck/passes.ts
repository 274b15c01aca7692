// Passes: the horse crossing the frame sideways, found in the horizontal track of its box over the
// sampled frames. Tracks hold one entry per sampled frame, null where the frame has no lone horse.

import { median, roundHalfUp } from './numbers';

export type Track = readonly (number | null)[];

export type PassDirection = 'static' | 'leftToRight' | 'rightToLeft';

export interface Pass {
  direction: PassDirection;
  startMs: number;
  endMs: number;
  /** Net horizontal travel in frame widths. */
  travelFraction: number;
  enteredFromEdge: boolean;
  exitedFromEdge: boolean;
  /** Frame widths per second. */
  speed: number;
  /** Steadiness of the frame-to-frame steps: their standard deviation over their mean. */
  speedCv: number;
  yDrift: number;
  sizeChange: number;
  sizeRatio: number;
  /** The longest stop, in seconds. */
  stillS: number;
  medianH?: number;
}

export interface PassDetection {
  passes: Pass[];
  startedInside: boolean;
  endedInside: boolean;
  smoothedX: (number | null)[];
}

export interface HorseSize {
  min: number;
  max: number;
  range: number;
  ratio: number;
  reversals: number;
}

export interface CentroidMotion {
  xReversals: number;
}

// A change of direction of at most this much is noise, for gap bridging.
const directionNoise = 0.02;
// Where a gap between two values near one edge is a horse that left and came back.
const edgeBand = { low: 0.2, high: 0.8 };
const stillSpan = 0.04;
const reversalThreshold = 0.08;

/**
 * The direction of the track between two indexes (inclusive): the sign of the change from the
 * first to the last value present, 0 when it is under the noise or there are not two values.
 */
export function trackDirection(track: Track, from: number, to: number): -1 | 0 | 1 {
  let first = -1;
  let last = -1;
  for (let i = from; i <= to; i++) {
    if (track[i] === null || track[i] === undefined) continue;
    if (first < 0) first = i;
    last = i;
  }
  if (first < 0 || last === first) return 0;
  const change = track[last]! - track[first]!;
  if (Math.abs(change) < directionNoise) return 0;
  return change > 0 ? 1 : -1;
}

/**
 * Fills inner runs of up to `maxGap` nulls linearly. With the edge check, a gap between two values
 * near the same edge where the track turns is a horse that left the frame and came back, and stays
 * open. Runs at either end are never filled.
 */
export function fillTrackGaps(track: Track, maxGap = 3, edgeCheck = false): (number | null)[] {
  const filled = [...track];
  let s = 0;
  while (s < track.length) {
    if (track[s] !== null) {
      s++;
      continue;
    }
    let e = s;
    while (e < track.length && track[e] === null) e++;
    const gap = e - s;
    if (gap <= maxGap && s > 0 && e < track.length) {
      const p = track[s - 1]!;
      const q = track[e]!;
      const nearOneEdge = (p < edgeBand.low && q < edgeBand.low) || (p > edgeBand.high && q > edgeBand.high);
      let turnedAtEdge = false;
      if (edgeCheck && nearOneEdge) {
        const before = trackDirection(track, Math.max(0, s - 5), s - 1);
        const after = trackDirection(track, e, Math.min(track.length - 1, e + 4));
        turnedAtEdge = before !== 0 && after !== 0 && before !== after;
      }
      if (!turnedAtEdge) {
        for (let k = s; k < e; k++) filled[k] = p + ((k - (s - 1)) / (gap + 1)) * (q - p);
      }
    }
    s = e;
  }
  return filled;
}

/** Direction changes in a series, counting only moves of at least `threshold` from the last anchor. */
export function countReversals(values: readonly number[], threshold: number): number {
  if (values.length === 0) return 0;
  let anchor = values[0]!;
  let direction = 0;
  let count = 0;
  for (const value of values.slice(1)) {
    const change = value - anchor;
    if (Math.abs(change) < threshold) continue;
    const sign = Math.sign(change);
    if (direction !== 0 && sign !== direction) count++;
    direction = sign;
    anchor = value;
  }
  return count;
}

/**
 * The longest time, in seconds, that the points stay within a span of 0.04; a time step over
 * `gapLimit` seconds starts afresh.
 */
export function longestStillSeconds(points: readonly { t: number; x: number }[], gapLimit: number): number {
  let r = 0;
  let longest = 0;
  for (let i = 0; i < points.length; i++) {
    if (i > 0 && points[i]!.t - points[i - 1]!.t > gapLimit) r = i;
    const span = () => {
      const xs = points.slice(r, i + 1).map((p) => p.x);
      return Math.max(...xs) - Math.min(...xs);
    };
    while (span() >= stillSpan) r++;
    longest = Math.max(longest, points[i]!.t - points[r]!.t);
  }
  return longest;
}

const present = (values: Track): number[] => values.filter((v): v is number => v !== null);

export function summarizeHorseSize(heights: Track): HorseSize {
  const values = present(fillTrackGaps(heights, 3, false));
  if (values.length === 0) return { min: 0, max: 0, range: 0, ratio: 0, reversals: 0 };
  const min = Math.min(...values);
  const max = Math.max(...values);
  return {
    min,
    max,
    range: max - min,
    ratio: min === 0 ? 0 : max / min,
    reversals: countReversals(values, reversalThreshold),
  };
}

export function summarizeCentroidMotion(xs: Track): CentroidMotion {
  return { xReversals: countReversals(present(fillTrackGaps(xs, 3, true)), reversalThreshold) };
}

/** Two pieces of one pass, interrupted where the horse paused or turned its head: one pass. */
export function combinePasses(a: Pass, b: Pass): Pass {
  const da = Math.max(1, a.endMs - a.startMs);
  const db = Math.max(1, b.endMs - b.startMs);
  const combined: Pass = {
    direction: a.direction,
    startMs: a.startMs,
    endMs: b.endMs,
    travelFraction: Math.min(1, a.travelFraction + b.travelFraction),
    enteredFromEdge: a.enteredFromEdge,
    exitedFromEdge: b.exitedFromEdge,
    speed: (a.speed * da + b.speed * db) / (da + db),
    speedCv: Math.max(a.speedCv, b.speedCv),
    yDrift: Math.max(a.yDrift, b.yDrift),
    sizeChange: Math.max(a.sizeChange, b.sizeChange),
    sizeRatio: Math.max(a.sizeRatio, b.sizeRatio),
    stillS: Math.max(a.stillS, b.stillS),
  };
  if (a.medianH !== undefined && b.medianH !== undefined) {
    combined.medianH = (a.medianH * da + b.medianH * db) / (da + db);
  } else if (a.medianH !== undefined || b.medianH !== undefined) {
    combined.medianH = a.medianH ?? b.medianH;
  }
  return combined;
}

/**
 * Joins a pass that ended inside the frame with the next moving pass in the same direction that
 * began inside it, looking past static stretches between them.
 */
export function mergeContinuedPasses(passes: readonly Pass[]): Pass[] {
  const merged: Pass[] = [];
  let i = 0;
  while (i < passes.length) {
    let current = passes[i]!;
    let next = i + 1;
    while (current.direction !== 'static' && !current.exitedFromEdge) {
      let j = next;
      let skippedStill = 0;
      while (j < passes.length && passes[j]!.direction === 'static') {
        skippedStill = Math.max(skippedStill, passes[j]!.stillS);
        j++;
      }
      const candidate = passes[j];
      if (!candidate || candidate.direction !== current.direction || candidate.enteredFromEdge) break;
      current = combinePasses(current, candidate);
      current.stillS = Math.max(current.stillS, skippedStill);
      next = j + 1;
    }
    merged.push(current);
    i = next;
  }
  return merged;
}

/** Cuts the track into passes and measures them. `dt` is the time between sampled frames in ms. */
export function detectPasses(
  x: Track,
  y: Track,
  h: Track,
  w: Track,
  dt: number,
  minFrames = 3,
  minTravel = 0.2,
): PassDetection {
  const xs = fillTrackGaps(x, 3, true);
  const ys = fillTrackGaps(y);
  const hs = fillTrackGaps(h);
  const ws = w.length === x.length ? fillTrackGaps(w) : null;
  const n = xs.length;

  const isEdge = (i: number): boolean => {
    const cx = xs[i];
    if (cx === null || cx === undefined) return false;
    if (cx < 0.1 || cx > 0.9) return true;
    const width = ws?.[i];
    return width !== null && width !== undefined && (cx - width / 2 < 0.03 || cx + width / 2 > 0.97);
  };
  const isUsable = (i: number): boolean => {
    const cy = ys[i];
    const height = hs[i];
    if (xs[i] === null || cy === null || cy === undefined || height === null || height === undefined)
      return false;
    return cy - height / 2 >= 0.02 && cy + height / 2 <= 0.98 && !isEdge(i);
  };
  const at = (i: number): number => xs[i]!;

  const pieces: [number, number][] = [];
  const split = (s: number, e: number): void => {
    if (e - s + 1 < 2 * minFrames) {
      pieces.push([s, e]);
      return;
    }
    let lo = s;
    let hi = s;
    for (let i = s + 1; i <= e; i++) {
      if (at(i) < at(lo)) lo = i;
      if (at(i) > at(hi)) hi = i;
    }
    const longEnough = (p: number) => p - s >= minFrames - 1 && e - p >= minFrames - 1;
    let turn = -1;
    let depth = -Infinity;
    if (longEnough(lo) && at(s) - at(lo) >= minTravel && at(e) - at(lo) >= minTravel) {
      turn = lo;
      depth = at(s) - at(lo) + (at(e) - at(lo));
    }
    if (longEnough(hi) && at(hi) - at(s) >= minTravel && at(hi) - at(e) >= minTravel) {
      if (at(hi) - at(s) + (at(hi) - at(e)) > depth) turn = hi;
    }
    if (turn < 0) {
      pieces.push([s, e]);
      return;
    }
    split(s, turn);
    split(turn, e);
  };

  for (let s = 0; s < n;) {
    if (xs[s] === null) {
      s++;
      continue;
    }
    let e = s;
    while (e + 1 < n && xs[e + 1] !== null) e++;
    if (e - s + 1 >= minFrames) split(s, e);
    s = e + 1;
  }

  const measure = (f: number, l: number): Pass => {
    const net = at(l) - at(f);
    const travel = Math.abs(net);

    const steps: number[] = [];
    const innerSteps: number[] = [];
    for (let k = f + 1; k <= l; k++) {
      const step = Math.abs(at(k) - at(k - 1));
      steps.push(step);
      if (!isEdge(k) && !isEdge(k - 1)) innerSteps.push(step);
    }
    const used = innerSteps.length >= 3 ? innerSteps : steps;
    const mean = used.length ? used.reduce((sum, v) => sum + v, 0) / used.length : 0;
    const deviation = used.length
      ? Math.sqrt(used.reduce((sum, v) => sum + (v - mean) ** 2, 0) / used.length)
      : 0;

    const seconds = ((l - f) * dt) / 1000;
    const usable: number[] = [];
    for (let k = f; k <= l; k++) if (isUsable(k)) usable.push(k);
    const usableHeights = usable.map((k) => hs[k]!);
    const minH = Math.min(...usableHeights);
    const maxH = Math.max(...usableHeights);
    const enough = usable.length >= 3;

    const points: { t: number; x: number }[] = [];
    for (let k = f; k <= l; k++) points.push({ t: (k * dt) / 1000, x: at(k) });

    const heightsWithX = (inside: boolean): number[] => {
      const found: number[] = [];
      for (let k = f; k <= l; k++) {
        const height = hs[k];
        if (height === null || height === undefined) continue;
        if (inside && (at(k) < 0.1 || at(k) > 0.9)) continue;
        found.push(height);
      }
      return found;
    };
    const centred = heightsWithX(true);
    const heights = centred.length >= 3 ? centred : heightsWithX(false);

    const pass: Pass = {
      direction: travel < minTravel ? 'static' : net > 0 ? 'leftToRight' : 'rightToLeft',
      startMs: roundHalfUp(f * dt),
      endMs: roundHalfUp(l * dt),
      travelFraction: travel,
      enteredFromEdge: isEdge(f),
      exitedFromEdge: isEdge(l),
      speed: seconds === 0 ? 0 : travel / seconds,
      speedCv: mean === 0 ? 0 : deviation / mean,
      yDrift: enough ? Math.abs(ys[usable[usable.length - 1]!]! - ys[usable[0]!]!) : 0,
      sizeChange: enough ? maxH - minH : 0,
      sizeRatio: enough && minH !== 0 ? maxH / minH : 0,
      stillS: longestStillSeconds(points, (1.5 * dt) / 1000),
    };
    if (heights.length > 0) pass.medianH = median(heights);
    return pass;
  };

  const passes = pieces.filter(([f, l]) => l - f + 1 >= minFrames).map(([f, l]) => measure(f, l));
  const inside = (i: number) => n > 0 && xs[i] !== null && !isEdge(i);
  return {
    passes: mergeContinuedPasses(passes),
    startedInside: inside(0),
    endedInside: inside(n - 1),
    smoothedX: xs,
  };
}
