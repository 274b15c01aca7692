// Translation between two small grey images: a Lucas–Kanade estimate for sub-pixel shifts, on two
// levels, and a coarse block search for shifts too large for it. Images are row-major floats; a
// mask marks the pixels that may be used (1) and those that may not (below 1).

export interface Shift {
  dx: number;
  dy: number;
}

/** At most 8 refinement steps, done at 0.01 pixel; too little texture is a singular system. */
export const shiftEstimateSettings = {
  maxSteps: 8,
  convergence: 0.01,
  minDeterminant: 1e-6,
  minGradientEnergy: 1,
} as const;

const { maxSteps, convergence, minDeterminant, minGradientEnergy } = shiftEstimateSettings;

/** Half size (width and height divided down), each pixel the mean of its 2 × 2 block. */
export function halveImage(image: Float32Array, width: number, height: number): Float32Array {
  const w = Math.floor(width / 2);
  const h = Math.floor(height / 2);
  const half = new Float32Array(w * h);
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const i = 2 * y * width + 2 * x;
      half[y * w + x] = (image[i]! + image[i + 1]! + image[i + width]! + image[i + width + 1]!) / 4;
    }
  }
  return half;
}

/** Bilinear sample; NaN where the four neighbours are not all inside the image. */
export function sampleBilinear(
  image: Float32Array,
  width: number,
  height: number,
  x: number,
  y: number,
): number {
  const x0 = Math.floor(x);
  const y0 = Math.floor(y);
  if (x0 < 0 || y0 < 0 || x0 >= width - 1 || y0 >= height - 1) return NaN;
  const fx = x - x0;
  const fy = y - y0;
  const i = y0 * width + x0;
  const top = image[i]! * (1 - fx) + image[i + 1]! * fx;
  const bottom = image[i + width]! * (1 - fx) + image[i + width + 1]! * fx;
  return top * (1 - fy) + bottom * fy;
}

/**
 * The shift (dx, dy) for which b(x + dx, y + dy) ≈ a(x, y) over the masked pixels, refined from
 * `start`; null when the background has too little texture to tell.
 */
export function estimateShift(
  a: Float32Array,
  b: Float32Array,
  mask: Float32Array,
  width: number,
  height: number,
  start: Shift = { dx: 0, dy: 0 },
): Shift | null {
  // The gradients of `a` do not change between steps: the inner pixels that may be used, with
  // their places and gradients, are gathered once.
  const inner = Math.max(0, width - 2) * Math.max(0, height - 2);
  const xs = new Int32Array(inner);
  const ys = new Int32Array(inner);
  const gxs = new Float64Array(inner);
  const gys = new Float64Array(inner);
  let used = 0;
  for (let y = 1; y <= height - 2; y++) {
    for (let x = 1; x <= width - 2; x++) {
      const i = y * width + x;
      if (mask[i]! < 1) continue;
      xs[used] = x;
      ys[used] = y;
      gxs[used] = (a[i + 1]! - a[i - 1]!) / 2;
      gys[used] = (a[i + width]! - a[i - width]!) / 2;
      used++;
    }
  }
  let { dx, dy } = start;
  for (let step = 0; step < maxSteps; step++) {
    // A shift that is not a number leaves no pixel with a sample.
    if (!Number.isFinite(dx) || !Number.isFinite(dy)) return null;
    // One shift for every pixel: the same whole-pixel offset and the same bilinear weights, and
    // the sample exists where the offset pixel and its right and lower neighbours lie inside b.
    const ox = Math.floor(dx);
    const oy = Math.floor(dy);
    const fx = dx - ox;
    const fy = dy - oy;
    const [minX, maxX, minY, maxY] = [-ox, width - 2 - ox, -oy, height - 2 - oy];
    const offset = oy * width + ox;
    let sxx = 0;
    let sxy = 0;
    let syy = 0;
    let sxe = 0;
    let sye = 0;
    for (let k = 0; k < used; k++) {
      const x = xs[k]!;
      const y = ys[k]!;
      if (x < minX || x > maxX || y < minY || y > maxY) continue;
      const i = y * width + x;
      const j = i + offset;
      const top = b[j]! * (1 - fx) + b[j + 1]! * fx;
      const bottom = b[j + width]! * (1 - fx) + b[j + width + 1]! * fx;
      const e = top * (1 - fy) + bottom * fy - a[i]!;
      const gx = gxs[k]!;
      const gy = gys[k]!;
      sxx += gx * gx;
      sxy += gx * gy;
      syy += gy * gy;
      sxe += gx * e;
      sye += gy * e;
    }
    const det = sxx * syy - sxy * sxy;
    if (det < minDeterminant || Math.min(sxx, syy) < minGradientEnergy) return null;
    const ddx = -(syy * sxe - sxy * sye) / det;
    const ddy = -(sxx * sye - sxy * sxe) / det;
    dx += ddx;
    dy += ddy;
    if (Math.abs(ddx) < convergence && Math.abs(ddy) < convergence) break;
  }
  return { dx, dy };
}

/** The estimate on the half-size images first, then refined at full size from twice its shift. */
export function estimateShiftPyramid(
  a: Float32Array,
  b: Float32Array,
  mask: Float32Array,
  width: number,
  height: number,
): Shift | null {
  const w = Math.floor(width / 2);
  const h = Math.floor(height / 2);
  const coarse = estimateShift(
    halveImage(a, width, height),
    halveImage(b, width, height),
    halveImage(mask, width, height),
    w,
    h,
  );
  if (!coarse) return null;
  return estimateShift(a, b, mask, width, height, { dx: 2 * coarse.dx, dy: 2 * coarse.dy });
}

/** The image less the mean of its pixels where the mask is 1 (unchanged when there are none). */
function zeroMean(image: Float32Array, mask: Float32Array): Float32Array {
  let sum = 0;
  let count = 0;
  for (let i = 0; i < image.length; i++) {
    if (mask[i]! >= 1) {
      sum += image[i]!;
      count++;
    }
  }
  const mean = count ? sum / count : 0;
  const out = new Float32Array(image.length);
  for (let i = 0; i < image.length; i++) out[i] = image[i]! - mean;
  return out;
}

/**
 * The shift between two views of one scene, found by an exhaustive search over whole half-size
 * pixels and refined by `estimateShift`; null when no offset leaves enough pixels to compare.
 */
export function matchBlocks(
  a: Float32Array,
  b: Float32Array,
  mask: Float32Array,
  width: number,
  height: number,
): Shift | null {
  const w = Math.floor(width / 2);
  const h = Math.floor(height / 2);
  const m = halveImage(mask, width, height);
  const ha = zeroMean(halveImage(a, width, height), m);
  const hb = zeroMean(halveImage(b, width, height), m);
  // Usable pixels counted over every top-left rectangle, so that the pixels an offset compares are
  // known before comparing them.
  const counts = new Int32Array((w + 1) * (h + 1));
  for (let y = 0; y < h; y++) {
    for (let x = 0; x < w; x++) {
      const at = (y + 1) * (w + 1) + x + 1;
      counts[at] = (m[y * w + x]! >= 1 ? 1 : 0) + counts[at - 1]! + counts[at - w - 1]! - counts[at - w - 2]!;
    }
  }
  const usableIn = (x0: number, y0: number, x1: number, y1: number) =>
    counts[y1 * (w + 1) + x1]! -
    counts[y0 * (w + 1) + x1]! -
    counts[y1 * (w + 1) + x0]! +
    counts[y0 * (w + 1) + x0]!;
  const usable = usableIn(0, 0, w, h);

  const radius = Math.max(2, Math.round(w * 0.25));
  // The mean difference at one offset; null when too few pixels take part, or when its sum passes
  // `bound` (it only grows, so the comparison can stop there).
  const costAt = (ox: number, oy: number, bound: number): number | null => {
    // Only pixels whose partner lies inside the image take part.
    const [x0, y0, x1, y1] = [Math.max(0, -ox), Math.max(0, -oy), Math.min(w, w - ox), Math.min(h, h - oy)];
    const count = usableIn(x0, y0, x1, y1);
    if (count < 0.4 * usable) return null;
    const limit = bound * count;
    const partner = oy * w + ox;
    let sum = 0;
    for (let y = y0; y < y1 && !(sum > limit); y++) {
      for (let i = y * w + x0, end = y * w + x1; i < end; i++) {
        if (m[i]! >= 1) sum += Math.abs(ha[i]! - hb[i + partner]!);
      }
    }
    return sum > limit ? null : sum / count;
  };
  // The camera mostly stands still: the offset (0, 0) is measured first, so that its average
  // bounds the others and most comparisons stop early. Of equal smallest averages the first in
  // the search order (rows of offsets from the top left) is kept.
  const orderOf = (ox: number, oy: number) => (oy + radius) * (2 * radius + 1) + ox + radius;
  const still = usable > 0 ? costAt(0, 0, Infinity) : null;
  let best: Shift | null = still === null ? null : { dx: 0, dy: 0 };
  let bestCost = still ?? Infinity;
  let bestOrder = orderOf(0, 0);
  for (let oy = -radius; oy <= radius; oy++) {
    for (let ox = -radius; ox <= radius; ox++) {
      if (ox === 0 && oy === 0) continue;
      // The margin, far above rounding, keeps an equal average from being cut off.
      const cost = costAt(ox, oy, bestCost * (1 + 1e-9));
      if (cost === null) continue;
      if (cost < bestCost || (cost === bestCost && orderOf(ox, oy) < bestOrder)) {
        bestCost = cost;
        best = { dx: ox, dy: oy };
        bestOrder = orderOf(ox, oy);
      }
    }
  }
  if (!best) return null;
  const coarse = { dx: 2 * best.dx, dy: 2 * best.dy };
  return estimateShift(zeroMean(a, mask), zeroMean(b, mask), mask, width, height, coarse) ?? coarse;
}
