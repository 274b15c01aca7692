import { describe, expect, it } from 'vitest';
import {
  backgroundMask,
  cameraMotionSettings,
  decodeProbeFrames,
  hasEnoughBackground,
  measureDrifts,
  summarizeCameraShake,
} from './camera-motion';
import {
  estimateShift,
  estimateShiftPyramid,
  halveImage,
  matchBlocks,
  sampleBilinear,
  shiftEstimateSettings,
} from './image-shift';
import { texturedProbe } from './test-support';

const still = (timeMs = 1000) => ({ probe: texturedProbe([0, 0, 0], timeMs), boxes: [] });

describe('probe decoding', () => {
  it.each([
    { name: 'a very wide video (96 × 8)', probe: texturedProbe([0, 0, 0], 1000, 96, 8) },
    { name: 'a probe with two times', probe: { ...texturedProbe([0, 0, 0]), timesMs: [1000, 1033] } },
    {
      name: 'a probe shorter than its three frames',
      probe: { ...texturedProbe([0, 0, 0], 1000, 16, 16), width: 16, height: 17 },
    },
    { name: 'a probe that is not base64', probe: { ...texturedProbe([0, 0, 0]), frames: '@@@' } },
  ])('finds $name unusable', ({ probe }) => {
    expect(decodeProbeFrames(probe)).toBeNull();
  });

  it('smooths each frame with the mean of the neighbours inside it', () => {
    const bytes = new Uint8Array(3 * 16 * 16);
    bytes[0] = 90; // a corner pixel has three neighbours
    bytes[17] = 90; // pixel (1, 1) has eight
    const probe = {
      width: 16,
      height: 16,
      timesMs: [0, 33, 67],
      frames: btoa(String.fromCharCode(...bytes)),
    };
    const [first] = decodeProbeFrames(probe)!.frames;
    expect(first[0]).toBeCloseTo(180 / 4);
    expect(first[2]).toBeCloseTo(90 / 6);
    expect(first[18]).toBeCloseTo(90 / 9);
  });
});

describe('background mask', () => {
  it('masks each box enlarged by 15 %, edges rounded outward', () => {
    const mask = backgroundMask(10, 10, [{ cx: 0.5, cy: 0.5, w: 0.2, h: 0.2 }]);
    const row = Array.from(mask.subarray(50, 60));
    // Half width 0.115: columns ⌊3.85⌋ = 3 to ⌈6.15⌉ = 7.
    expect(row).toEqual([1, 1, 1, 0, 0, 0, 0, 0, 1, 1]);
    expect(mask[2 * 10 + 5]).toBe(1);
    expect(mask[3 * 10 + 5]).toBe(0);
  });

  it('needs a quarter of the frame as background', () => {
    expect(hasEnoughBackground(backgroundMask(96, 54, [{ cx: 0.5, cy: 0.5, w: 0.8, h: 0.8 }]))).toBe(false);
    expect(hasEnoughBackground(backgroundMask(96, 54, [{ cx: 0.5, cy: 0.5, w: 0.6, h: 0.6 }]))).toBe(true);
    expect(hasEnoughBackground(backgroundMask(96, 54, [{ cx: NaN, cy: 0.5, w: 0.8, h: 0.8 }]))).toBe(true);
  });
});

describe('shift estimates', () => {
  const probe = decodeProbeFrames(texturedProbe([0, 2.5, -7]))!;
  const [a, b, c] = probe.frames;
  const mask = new Float32Array(96 * 54).fill(1);

  it('samples between pixels and refuses outside', () => {
    const image = Float32Array.from([0, 10, 20, 30]);
    expect(sampleBilinear(image, 2, 2, 0.5, 0.5)).toBeCloseTo(15);
    expect(sampleBilinear(image, 2, 2, 1, 0)).toBeNaN();
    expect(halveImage(Float32Array.from([1, 2, 3, 4, 5, 6, 7, 8]), 4, 2)).toEqual(
      Float32Array.from([3.5, 5.5]),
    );
  });

  it('measures a sub-pixel shift', () => {
    const shift = estimateShiftPyramid(a, b, mask, 96, 54)!;
    expect(shift.dx).toBeCloseTo(2.5, 1);
    expect(shift.dy).toBeCloseTo(0, 1);
  });

  it('finds a shift too large for the gradient estimate by searching blocks', () => {
    const shift = matchBlocks(a, c, mask, 96, 54)!;
    expect(shift.dx).toBeCloseTo(-7, 1);
    expect(shift.dy).toBeCloseTo(0, 1);
  });

  it('gives up on a background without texture', () => {
    const flat = new Float32Array(96 * 54).fill(100);
    expect(estimateShift(flat, flat, mask, 96, 54)).toBeNull();
    expect(estimateShiftPyramid(flat, flat, mask, 96, 54)).toBeNull();
  });

  it('keeps the first of equally good block offsets in search order, not the still one', () => {
    // Vertical stripes 8 pixels apart match themselves at every multiple of 4 half-size pixels
    // across and at every offset down; the first of those in the search (rows from the top left)
    // is the farthest one up and left that still compares 40 % of the pixels. The stripes have no
    // vertical texture, so the refinement fails and twice that offset is the answer.
    const stripes = new Float32Array(96 * 54).map((_, i) => ((i % 96) % 8 < 4 ? 40 : 200));
    expect(matchBlocks(stripes, stripes, mask, 96, 54)).toEqual({ dx: -24, dy: -24 });
  });

  it('compares an offset only when at least 40 % of the usable pixels take part', () => {
    // At half size (30 × 13, 390 usable pixels) no offset of the row −8 compares enough: (0, −8)
    // compares 150, 38 %. In the row −7, (−4, −7) compares 26 × 6 = 156, exactly 40 %, and is the
    // first that counts; (0, −7) compares 46 %.
    const stripes = new Float32Array(60 * 26).map((_, i) => ((i % 60) % 8 < 4 ? 40 : 200));
    const full = new Float32Array(60 * 26).fill(1);
    expect(matchBlocks(stripes, stripes, full, 60, 26)).toEqual({ dx: -8, dy: -14 });
  });

  it('finds no block offset when nothing may be compared', () => {
    expect(matchBlocks(a, b, new Float32Array(96 * 54), 96, 54)).toBeNull();
  });
});

describe('summarizeCameraShake', () => {
  it('finds no shake in identical frames', () => {
    expect(summarizeCameraShake([still(), still(), still(), still()])).toEqual({
      median: 0,
      p75: 0,
      probes: 4,
    });
  });

  it('finds no shake in a steady pan', () => {
    const pan = { probe: texturedProbe([0, 2, 4]), boxes: [] };
    const summary = summarizeCameraShake([pan, pan, pan, pan])!;
    expect(summary.median).toBeLessThan(1);
  });

  it('measures a camera jerking back and forth', () => {
    // 1.2 px right then back at 30 frames per second: |q − p| = 2.4 / 96 × 30 over 1/30 s.
    const jerk = { probe: texturedProbe([0, 1.2, 0]), boxes: [] };
    const summary = summarizeCameraShake([jerk, jerk, jerk, still()])!;
    expect(summary.median).toBeCloseTo(22.5, 0);
    expect(summary.p75).toBeCloseTo(22.5, 0);
  });

  it('needs four usable probes', () => {
    const covered = { probe: texturedProbe([0, 0, 0]), boxes: [{ cx: 0.5, cy: 0.5, w: 0.9, h: 0.9 }] };
    expect(summarizeCameraShake([still(), still(), still(), covered])).toBeNull();
    expect(summarizeCameraShake([still(), still(), still()])).toBeNull();
  });
});

describe('measureDrifts', () => {
  it('compares each probe with the first usable one', () => {
    const covered = { probe: texturedProbe([9, 9, 9]), boxes: [{ cx: 0.5, cy: 0.5, w: 0.9, h: 0.9 }] };
    const moved = (shift: number) => ({ probe: texturedProbe([shift, shift, shift]), boxes: [] });
    const { drifts, speeds } = measureDrifts([covered, still(), moved(5), moved(-9)]);
    expect(drifts).toHaveLength(2);
    expect(drifts[0]).toBeCloseTo(5 / 96, 2);
    expect(drifts[1]).toBeCloseTo(9 / 96, 2);
    expect(speeds).toHaveLength(3);
    speeds.forEach((speed) => expect(speed).toBeCloseTo(0, 2));
  });

  it('masks the boxes of the reference and of the probe together', () => {
    const left = { probe: texturedProbe([0, 0, 0]), boxes: [{ cx: 0.3, cy: 0.5, w: 0.45, h: 1 }] };
    const right = { probe: texturedProbe([0, 0, 0]), boxes: [{ cx: 0.7, cy: 0.5, w: 0.45, h: 1 }] };
    expect(measureDrifts([left, right]).drifts).toEqual([]);
  });

  it('measures the pan speed of each probe', () => {
    const pan = { probe: texturedProbe([0, 3, 6]), boxes: [] };
    const { speeds } = measureDrifts([pan]);
    expect(speeds[0]).toBeCloseTo((3 / 96) * 30, 1);
  });
});

describe('constants', () => {
  it('keeps the limits of the camera estimates', () => {
    const { fastProbeSpeed, driftLimit, ...rest } = cameraMotionSettings;
    expect(rest).toEqual({
      backgroundShare: 0.25,
      boxEnlargement: 1.15,
      minProbeSide: 16,
      minShakeProbes: 4,
      shakeLimit: 20,
      driftTimeMarginMs: 1000,
    });
    expect(fastProbeSpeed).toBeCloseTo(0.40107, 5);
    expect(driftLimit).toBeCloseTo(0.06, 12);
    expect(shiftEstimateSettings).toEqual({
      maxSteps: 8,
      convergence: 0.01,
      minDeterminant: 1e-6,
      minGradientEnergy: 1,
    });
  });
});
