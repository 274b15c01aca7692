import { describe, expect, it } from 'vitest';
import { drawPoseFrame, type DrawPoseOptions } from './draw';
import type { PoseOverlay } from './overlay';
import { preparePoseOverlay } from './prepare';
import { countAllocations } from './testing/allocations';
import { poseDocument, stillRows } from './testing/documents';
import { RecordingContext } from './testing/recordingContext';

const placement = { ox: 5, oy: 7, sx: 2, sy: 3, radius: 4 };

function draw(doc: PoseOverlay, row: number, options: Partial<DrawPoseOptions> = {}) {
  const ctx = new RecordingContext();
  drawPoseFrame(ctx, preparePoseOverlay(doc), doc, row, { ...placement, ...options });
  return ctx;
}

const alphas = (ctx: RecordingContext) => ctx.lines.map((line) => +line.alpha.toFixed(6));

describe('drawPoseFrame trail', () => {
  const still = poseDocument({ bodyparts: ['head'], points: stillRows(20, 100, 50) });

  it('fades the steps up to the current row in, from row 0 at row 3', () => {
    const ctx = draw(still, 3, { trail: 'ground' });
    expect(alphas(ctx)).toEqual([0.065, 0.13, 0.195]);
    expect(
      ctx.lines.every((line) => line.cap === 'round' && line.width === 0.7 * 4 && line.color === '#e11d48'),
    ).toBe(true);
    expect(ctx.globalAlpha).toBe(1);
  });

  it('covers at most the ten rows before the current one', () => {
    expect(alphas(draw(still, 15, { trail: 'ground' }))).toEqual([
      0.065, 0.13, 0.195, 0.26, 0.325, 0.39, 0.455, 0.52, 0.585, 0.65,
    ]);
  });

  it.each([
    ['off', { trail: 'none' as const }],
    ['not asked for', {}],
  ])('draws no trail when it is %s', (_, options) => {
    expect(draw(still, 5, options).lines).toEqual([]);
  });

  it('keeps lines at least 1.5 wide for small points', () => {
    expect(draw(still, 2, { trail: 'ground', radius: 1 }).lines[0]!.width).toBe(1.5);
  });

  it('never joins two stretches of footage nor shows the earlier one', () => {
    const doc = poseDocument({
      bodyparts: ['head'],
      points: stillRows(6, 100, 50),
      sourceRanges: [
        [0, 0, 2],
        [3, 10, 15],
      ],
    });
    // From row 5 back to row 0 only the steps 3 to 4 and 4 to 5 stay in the current stretch.
    expect(alphas(draw(doc, 5, { trail: 'ground' }))).toEqual([0.26, 0.325]);
  });

  it('skips the steps that touch a row where the part is out of view', () => {
    const points = stillRows(4, 100, 50);
    points[1] = [-1, -1];
    expect(alphas(draw(poseDocument({ bodyparts: ['head'], points }), 3, { trail: 'ground' }))).toEqual([
      0.195,
    ]);
  });

  // A still head in a picture that moves 4 px right and 1 px down a row across the ground.
  const following = (cropEntries: number) =>
    poseDocument({
      bodyparts: ['head'],
      points: stillRows(4, 100, 50),
      crop: [0, 1, 2, 3].slice(0, cropEntries).map((r): [number, number] => [4 * r, r]),
    });
  const at = (x: number, y: number) => [5 + x * 2, 7 + y * 3];
  const ends = (ctx: RecordingContext) => ctx.lines.map((line) => [line.from, line.to]);

  it('holds the ground trail where the ground was while the picture follows the horse', () => {
    expect(ends(draw(following(4), 3, { trail: 'ground' }))).toEqual([
      [at(100 - 12, 50 - 3), at(100 - 8, 50 - 2)],
      [at(100 - 8, 50 - 2), at(100 - 4, 50 - 1)],
      [at(100 - 4, 50 - 1), at(100, 50)],
    ]);
  });

  it('ignores a crop list one entry short, so the ground trail follows the picture', () => {
    expect(ends(draw(following(3), 3, { trail: 'ground' }))).toEqual(
      Array(3).fill([at(100, 50), at(100, 50)]),
    );
  });

  it('draws the horse trail relative to the body centre and skips rows without one', () => {
    // The back carries the centre; it moves 10 px a row and is out of view in row 1.
    const points = [0, 1, 2, 3].map((r) => [200, 60, 100 + 10 * r, 50]);
    points[1] = [200, 60, -1, -1];
    const doc = poseDocument({ bodyparts: ['head', 'back'], points });
    const ctx = draw(doc, 3, { trail: 'horse' });
    // Only the step from row 2 to row 3 has a centre at both ends: one line per part.
    expect(alphas(ctx)).toEqual([0.195, 0.195]);
    // The still head moves backwards relative to the advancing body.
    const { centerX } = preparePoseOverlay(doc);
    const [head] = ctx.lines;
    expect(head!.to).toEqual([5 + 200 * 2, 7 + 60 * 3]);
    expect(head!.from[0]).toBeCloseTo(5 + (200 + centerX[3]! - centerX[2]!) * 2, 4);
    expect(centerX[3]! - centerX[2]!).toBeGreaterThan(0);
  });
});

describe('drawPoseFrame points', () => {
  const doc = poseDocument({
    bodyparts: ['head', 'back', 'croup'],
    colors: ['#111111', '#222222'],
    points: [[10, 20, 0, 5, -1, -1]],
  });

  it('draws each visible part of the row in its colour, white when it has none', () => {
    expect(draw(doc, 0).dots).toEqual([
      { x: 25, y: 67, radius: 4, color: '#111111', alpha: 1 },
      { x: 5, y: 22, radius: 4, color: '#222222', alpha: 1 },
    ]);
  });

  it.each([
    [1, [{ x: 5, y: 22, radius: 4, color: '#ffffff', alpha: 1, width: 2 }]],
    [-1, []],
    [2, []],
  ])('rings highlighted part %s in white', (highlight, rings) => {
    expect(draw(doc, 0, { highlight }).rings).toEqual(rings);
  });

  it('hides the points when asked and draws nothing for a row the document lacks', () => {
    expect(draw(doc, 0, { points: false }).dots).toEqual([]);
    expect(draw(doc, 1).dots).toEqual([]);
    expect(draw(doc, -1).dots).toEqual([]);
  });
});

describe('drawPoseFrame allocations', () => {
  it('the counter sees the buffers a drawing could allocate', () => {
    expect(countAllocations(() => new Float64Array(11))).toBe(1);
    expect(countAllocations(() => [1, 2].map((x) => x))).toBe(1);
  });

  it('draws frame after frame without allocating or handing objects to the context', () => {
    const points = Array.from({ length: 60 }, (_, r) => [100 + r, 50, 120 + r, 55, r % 7 ? 140 + r : -1, 60]);
    const doc = poseDocument({
      bodyparts: ['wither', 'back', 'croup'],
      points,
      crop: points.map((_, r): [number, number] => [r, 0]),
      sourceRanges: [
        [0, 0, 29],
        [30, 100, 129],
      ],
    });
    const prepared = preparePoseOverlay(doc);
    const ctx = new RecordingContext();
    const options: DrawPoseOptions = { ...placement, trail: 'ground', highlight: 1 };
    const allocations = countAllocations(() => {
      for (let row = 0; row < 60; row++) {
        options.trail = row % 2 ? 'ground' : 'horse';
        drawPoseFrame(ctx, prepared, doc, row, options);
      }
    });
    expect(allocations).toBe(0);
    expect(ctx.objectsPassed).toEqual([]);
    expect(ctx.lines.length).toBeGreaterThan(0);
  });
});
