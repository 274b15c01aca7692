import type { PoseOverlay } from './overlay';

// A document laid out once for drawing: every frame is then drawn from flat typed memory.
export interface PreparedPoseOverlay {
  frameCount: number;
  partCount: number;
  // Smoothed x, y of part p in row r at ((r * partCount) + p) * 2; NaN when not visible.
  positions: Float32Array;
  // The stretch of continuous footage each row belongs to, 0 for the first.
  segment: Int32Array;
  cropX: Float32Array;
  cropY: Float32Array;
  // The body centre of each row; NaN when neither withers and croup nor the back are visible.
  centerX: Float32Array;
  centerY: Float32Array;
}

// A five-row kernel centred on the row being smoothed.
export const SMOOTHING_WEIGHTS = [0.054, 0.242, 0.399, 0.242, 0.054] as const;
const SMOOTHING_REACH = 2;

function coordinate(value: unknown): number {
  return typeof value === 'number' && value >= 0 ? value : NaN;
}

function rawPositions(points: unknown[], frameCount: number, partCount: number): Float64Array {
  const raw = new Float64Array(frameCount * partCount * 2);
  for (let r = 0; r < frameCount; r++) {
    const entry = points[r];
    const row: unknown[] = Array.isArray(entry) ? entry : [];
    for (let p = 0; p < partCount; p++) {
      const x = coordinate(row[2 * p]);
      const y = coordinate(row[2 * p + 1]);
      const visible = !Number.isNaN(x) && !Number.isNaN(y);
      const at = (r * partCount + p) * 2;
      raw[at] = visible ? x : NaN;
      raw[at + 1] = visible ? y : NaN;
    }
  }
  return raw;
}

function segments(overlay: PoseOverlay, frameCount: number): Int32Array {
  const starts = new Set<number>();
  for (const range of Array.isArray(overlay.sourceRanges) ? overlay.sourceRanges : []) {
    if (Array.isArray(range) && typeof range[0] === 'number') starts.add(range[0]);
  }
  const segment = new Int32Array(frameCount);
  let current = 0;
  for (let r = 0; r < frameCount; r++) {
    if (r > 0 && starts.has(r)) current++;
    segment[r] = current;
  }
  return segment;
}

// Smoothing never reaches across a cut between passes nor uses a row where the part is out of view,
// so a part that reappears is not pulled towards where it was before.
function smooth(raw: Float64Array, segment: Int32Array, frameCount: number, partCount: number): Float32Array {
  const positions = new Float32Array(raw.length);
  for (let r = 0; r < frameCount; r++) {
    for (let p = 0; p < partCount; p++) {
      const at = (r * partCount + p) * 2;
      if (Number.isNaN(raw[at])) {
        positions[at] = NaN;
        positions[at + 1] = NaN;
        continue;
      }
      let weights = 0;
      let sx = 0;
      let sy = 0;
      for (let k = -SMOOTHING_REACH; k <= SMOOTHING_REACH; k++) {
        const q = r + k;
        if (q < 0 || q >= frameCount || segment[q] !== segment[r]) continue;
        const from = (q * partCount + p) * 2;
        const x = raw[from]!;
        if (Number.isNaN(x)) continue;
        const w = SMOOTHING_WEIGHTS[k + SMOOTHING_REACH]!;
        weights += w;
        sx += w * x;
        sy += w * raw[from + 1]!;
      }
      positions[at] = sx / weights;
      positions[at + 1] = sy / weights;
    }
  }
  return positions;
}

function cropOffsets(overlay: PoseOverlay, frameCount: number): [Float32Array, Float32Array] {
  const cropX = new Float32Array(frameCount);
  const cropY = new Float32Array(frameCount);
  // A crop list that does not match the rows cannot be paired with them, so it is not used at all.
  if (Array.isArray(overlay.crop) && overlay.crop.length === frameCount) {
    overlay.crop.forEach((entry, r) => {
      const pair: unknown[] = Array.isArray(entry) ? entry : [];
      cropX[r] = typeof pair[0] === 'number' ? pair[0] : NaN;
      cropY[r] = typeof pair[1] === 'number' ? pair[1] : NaN;
    });
  }
  return [cropX, cropY];
}

function bodyCentres(
  overlay: PoseOverlay,
  positions: Float32Array,
  frameCount: number,
  partCount: number,
): [Float32Array, Float32Array] {
  const centerX = new Float32Array(frameCount).fill(NaN);
  const centerY = new Float32Array(frameCount).fill(NaN);
  const wither = overlay.bodyparts.indexOf('wither');
  const croup = overlay.bodyparts.indexOf('croup');
  const back = overlay.bodyparts.indexOf('back');
  const at = (r: number, p: number) => (p >= 0 && p < partCount ? (r * partCount + p) * 2 : -1);
  const visible = (i: number) => i >= 0 && !Number.isNaN(positions[i]);
  for (let r = 0; r < frameCount; r++) {
    const w = at(r, wither);
    const c = at(r, croup);
    const b = at(r, back);
    if (visible(w) && visible(c)) {
      centerX[r] = (positions[w]! + positions[c]!) / 2;
      centerY[r] = (positions[w + 1]! + positions[c + 1]!) / 2;
    } else if (visible(b)) {
      centerX[r] = positions[b]!;
      centerY[r] = positions[b + 1]!;
    }
  }
  return [centerX, centerY];
}

export function preparePoseOverlay(overlay: PoseOverlay): PreparedPoseOverlay {
  const frameCount = overlay.points.length;
  const partCount = overlay.bodyparts.length;
  const segment = segments(overlay, frameCount);
  const positions = smooth(
    rawPositions(overlay.points, frameCount, partCount),
    segment,
    frameCount,
    partCount,
  );
  const [cropX, cropY] = cropOffsets(overlay, frameCount);
  const [centerX, centerY] = bodyCentres(overlay, positions, frameCount, partCount);
  return { frameCount, partCount, positions, segment, cropX, cropY, centerX, centerY };
}
