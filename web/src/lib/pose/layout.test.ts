import { describe, expect, it } from 'vitest';
import { computeOverlayLayout, type LayoutInput } from './layout';

// A 640 x 360 box showing a 1280 x 720 video whose points refer to 320 x 180 frames.
const base: LayoutInput = {
  left: 10,
  top: 20,
  width: 640,
  height: 360,
  videoWidth: 1280,
  videoHeight: 720,
  objectFit: 'contain',
  devicePixelRatio: 2,
  overlayWidth: 320,
  overlayHeight: 180,
  overlayRadius: 3,
};

describe('computeOverlayLayout', () => {
  it('fits the picture into the box and scales the overlay to it', () => {
    expect(computeOverlayLayout(base)).toEqual({
      left: 10,
      top: 20,
      width: 640,
      height: 360,
      dpr: 2,
      pixelWidth: 1280,
      pixelHeight: 720,
      ox: 0,
      oy: 0,
      sx: 2,
      sy: 2,
      radius: 6,
    });
  });

  it.each([
    // a square box: contain letterboxes, cover crops the sides
    ['contain', { ox: 0, oy: 78.75, sx: 1.125, sy: 1.125 }],
    ['fill', { ox: 0, oy: 78.75, sx: 1.125, sy: 1.125 }],
    ['cover', { ox: -140, oy: 0, sx: 2, sy: 2 }],
  ])('with object fit %s places the picture at %o', (objectFit, placement) => {
    expect(computeOverlayLayout({ ...base, width: 360, height: 360, objectFit })).toMatchObject(placement);
  });

  it('puts points in the part that cover crops away outside the canvas', () => {
    const layout = computeOverlayLayout({ ...base, width: 360, height: 360, objectFit: 'cover' })!;
    // A point 20 px from the picture's left edge lands left of the canvas.
    expect(layout.ox + 20 * layout.sx).toBeLessThan(0);
  });

  it('uses the overlay size while the video size is unknown', () => {
    expect(computeOverlayLayout({ ...base, videoWidth: 0, videoHeight: 0, width: 360 })).toMatchObject({
      ox: 0,
      oy: (360 - 202.5) / 2,
      sx: 1.125,
    });
  });

  it.each([
    [{ overlayRadius: 1 }, 2.5],
    [{ overlayRadius: undefined }, 2.5],
    [{ overlayRadius: 5 }, 10],
  ])('never makes points smaller than 2.5: %o gives %s', (change, radius) => {
    expect(computeOverlayLayout({ ...base, ...change })!.radius).toBe(radius);
  });

  it('rounds the canvas to whole device pixels and takes a ratio of 1 when none is known', () => {
    expect(computeOverlayLayout({ ...base, width: 333.3, devicePixelRatio: 1.5 })).toMatchObject({
      pixelWidth: 500,
      pixelHeight: 540,
    });
    expect(computeOverlayLayout({ ...base, devicePixelRatio: 0 })).toMatchObject({ dpr: 1, pixelWidth: 640 });
  });

  it.each([
    [0, 360],
    [640, 0],
  ])('places nothing in a box of %s x %s', (width, height) => {
    expect(computeOverlayLayout({ ...base, width, height })).toBeNull();
  });
});
