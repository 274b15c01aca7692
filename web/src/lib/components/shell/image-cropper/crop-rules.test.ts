import { describe, expect, it } from 'vitest';
import {
  clampOffset,
  constrain,
  coverScale,
  croppedArea,
  initialTransform,
  MAX_ZOOM,
  refit,
  zoomAboutCentre,
  zoomOf,
  type CropTransform,
  type Size,
} from './crop-rules';

const square: Size = { width: 300, height: 300 };

// True when the picture, drawn with `transform`, leaves no part of the square uncovered.
function covers(transform: CropTransform, image: Size, box: Size = square) {
  const halfW = (image.width * transform.scale) / 2;
  const halfH = (image.height * transform.scale) / 2;
  return (
    transform.offset.x - halfW <= -box.width / 2 + 1e-9 &&
    transform.offset.x + halfW >= box.width / 2 - 1e-9 &&
    transform.offset.y - halfH <= -box.height / 2 + 1e-9 &&
    transform.offset.y + halfH >= box.height / 2 - 1e-9
  );
}

describe('photo cropper rules', () => {
  it.each([
    { image: { width: 600, height: 400 }, cover: 0.75 },
    { image: { width: 400, height: 600 }, cover: 0.75 },
    { image: { width: 150, height: 300 }, cover: 2 },
    { image: { width: 300, height: 300 }, cover: 1 },
  ])('a $image.width x $image.height picture covers the square from scale $cover', ({ image, cover }) => {
    expect(coverScale(image, square)).toBe(cover);
    expect(initialTransform(image, square)).toEqual({ scale: cover, offset: { x: 0, y: 0 } });
  });

  it.each([
    { scale: 0.1, expected: 0.75 },
    { scale: 1.5, expected: 1.5 },
    { scale: 10, expected: 0.75 * MAX_ZOOM },
  ])('scale $scale is kept between cover and four times cover', ({ scale, expected }) => {
    const image = { width: 600, height: 400 };
    expect(constrain({ scale, offset: { x: 0, y: 0 } }, image, square).scale).toBe(expected);
  });

  it.each([
    { x: 10_000, y: 0 },
    { x: -10_000, y: 10_000 },
    { x: 0, y: -10_000 },
  ])('zoomed to 4 and dragged to ($x, $y), the picture still covers the square', (drag) => {
    const image = { width: 600, height: 400 };
    const zoomed = zoomAboutCentre(initialTransform(image, square), 4, image, square);
    const dragged = constrain({ scale: zoomed.scale, offset: drag }, image, square);
    expect(covers(dragged, image)).toBe(true);
    expect(zoomOf(dragged, image, square)).toBe(4);
    // Pushed as far as allowed, the picture's edge meets the square's edge.
    expect(Math.abs(dragged.offset.x) + Math.abs(dragged.offset.y)).toBeGreaterThan(0);
  });

  it('a picture at cover scale cannot move along the side that fits exactly', () => {
    const image = { width: 600, height: 400 };
    expect(clampOffset({ x: 40, y: 40 }, image, 0.75, square)).toEqual({ x: 40, y: 0 });
  });

  it('zooming keeps the point under the square’s centre in place', () => {
    const image = { width: 600, height: 400 };
    const start = { scale: 1.5, offset: { x: 60, y: -30 } };
    const centrePoint = (t: CropTransform) => ({ x: -t.offset.x / t.scale, y: -t.offset.y / t.scale });
    const zoomed = zoomAboutCentre(start, 3, image, square);
    expect(centrePoint(zoomed).x).toBeCloseTo(centrePoint(start).x, 9);
    expect(centrePoint(zoomed).y).toBeCloseTo(centrePoint(start).y, 9);
    // Zooming out to 1 pulls the picture back so that it covers the square again.
    expect(covers(zoomAboutCentre(zoomed, 1, image, square), image)).toBe(true);
  });

  it('a square that changes size keeps the zoom and the place of the picture', () => {
    const before = { image: { width: 600, height: 400 }, square };
    const after = { image: { width: 300, height: 200 }, square: { width: 150, height: 150 } };
    const transform = { scale: 1.5, offset: { x: 60, y: -30 } };
    const refitted = refit(transform, before, after);
    expect(zoomOf(refitted, after.image, after.square)).toBeCloseTo(2, 9);
    expect(refitted.offset).toEqual({ x: 30, y: -15 });
  });

  it.each([
    {
      case: 'centred at zoom 1',
      transform: { scale: 0.75, offset: { x: 0, y: 0 } },
      area: { x: 400, y: 0, width: 1600, height: 1600 },
    },
    {
      case: 'zoom 2, pushed to the left edge',
      transform: { scale: 1.5, offset: { x: 300, y: 0 } },
      area: { x: 0, y: 400, width: 800, height: 800 },
    },
  ])('the saved area $case', ({ transform, area }) => {
    // The picture is drawn at 600 x 400 from a 2400 x 1600 original.
    const image = { width: 600, height: 400 };
    const natural = { width: 2400, height: 1600 };
    const result = croppedArea(transform, image, square, natural);
    expect(result.x).toBeCloseTo(area.x, 9);
    expect(result.y).toBeCloseTo(area.y, 9);
    expect(result.width).toBeCloseTo(area.width, 9);
    expect(result.height).toBeCloseTo(area.height, 9);
  });
});
