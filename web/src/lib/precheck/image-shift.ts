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
  let { dx, dy } = start;
  for (let step = 0; step < maxSteps; step++) {
    let sxx = 0;
    let sxy = 0;
    let syy = 0;
    let sxe = 0;
    let sye = 0;
    for (let y = 1; y <= height - 2; y++) {
      for (let x = 1; x <= width - 2; x++) {
        const i = y * width + x;
        if (mask[i]! < 1) continue;
        const sample = sampleBilinear(b, width, height, x + dx, y + dy);
        if (Number.isNaN(sample)) continue;
        const gx = (a[i + 1]! - a[i - 1]!) / 2;
        const gy = (a[i + width]! - a[i - width]!) / 2;
        const e = sample - a[i]!;
        sxx += gx * gx;
        sxy += gx * gy;
        syy += gy * gy;
        sxe += gx * e;
        sye += gy * e;
      }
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
  return image.map((v) => v - mean);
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
  let best: Shift | null = null;
  let bestCost = Infinity;
  for (let oy = -radius; oy <= radius; oy++) {
    for (let ox = -radius; ox <= radius; ox++) {
      // Only pixels whose partner lies inside the image take part.
      const [x0, y0, x1, y1] = [Math.max(0, -ox), Math.max(0, -oy), Math.min(w, w - ox), Math.min(h, h - oy)];
      const count = usableIn(x0, y0, x1, y1);
      if (count < 0.4 * usable) continue;
      // The sum only grows: once it passes the best mean over this count (with a margin far above
      // rounding), this offset cannot win and its comparison stops.
      const bound = bestCost * count * (1 + 1e-9);
      const partner = oy * w + ox;
      let sum = 0;
      for (let y = y0; y < y1 && !(sum > bound); y++) {
        for (let i = y * w + x0, end = y * w + x1; i < end; i++) {
          if (m[i]! >= 1) sum += Math.abs(ha[i]! - hb[i + partner]!);
        }
      }
      if (sum > bound) continue;
      const cost = sum / count;
      if (cost < bestCost) {
        bestCost = cost;
        best = { dx: ox, dy: oy };
      }
    }
  }
  if (!best) return null;
  const coarse = { dx: 2 * best.dx, dy: 2 * best.dy };
  return estimateShift(zeroMean(a, mask), zeroMean(b, mask), mask, width, height, coarse) ?? coarse;
}
