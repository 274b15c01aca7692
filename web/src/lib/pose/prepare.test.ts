import { describe, expect, it } from 'vitest';
import { preparePoseOverlay, SMOOTHING_WEIGHTS } from './prepare';
import { poseDocument, stillRows } from './testing/documents';

const [w2, w1, w0] = SMOOTHING_WEIGHTS;

// The x of part `part` in every row.
function xs(prepared: ReturnType<typeof preparePoseOverlay>, part = 0): number[] {
  return Array.from(
    { length: prepared.frameCount },
    (_, r) => prepared.positions[(r * prepared.partCount + part) * 2]!,
  );
}

describe('preparePoseOverlay', () => {
  it('smooths over two rows either side with the fixed weights', () => {
    expect(SMOOTHING_WEIGHTS).toEqual([0.054, 0.242, 0.399, 0.242, 0.054]);
    const prepared = preparePoseOverlay(
      poseDocument({ bodyparts: ['head'], points: [0, 0, 10, 0, 0].map((x) => [x, 2 * x]) }),
    );
    // The middle row has all five rows; the first only itself and the two after it.
    const middle = (w0 * 10) / (w2 + w1 + w0 + w1 + w2);
    const first = (w2 * 10) / (w0 + w1 + w2);
    expect(xs(prepared)[2]).toBeCloseTo(middle, 5);
    expect(xs(prepared)[0]).toBeCloseTo(first, 5);
    expect(prepared.positions[2 * 2 + 1]).toBeCloseTo(2 * middle, 5);
  });

  it('keeps a point at 0 and leaves a point out of view out of its neighbours', () => {
    const prepared = preparePoseOverlay(
      poseDocument({
        bodyparts: ['head', 'back'],
        points: [
          [0, 5, 10, 10],
          [0, 5, -1, -1],
          [0, 5, 20, 10],
        ],
      }),
    );
    expect(xs(prepared, 0)).toEqual([0, 0, 0]);
    const back = xs(prepared, 1);
    expect(back[1]).toBeNaN();
    expect(prepared.positions[(1 * 2 + 1) * 2 + 1]).toBeNaN();
    // Row 0 is smoothed with row 2 only, not with the hidden row between them.
    expect(back[0]).toBeCloseTo((w0 * 10 + w2 * 20) / (w0 + w2), 5);
  });

  it.each([
    ['a short row', [[4, 4]]],
    ['a coordinate that is no number', [[4, '4']]],
    ['a row that is no list', [null]],
  ])('reads %s as out of view', (_, points) => {
    const prepared = preparePoseOverlay(
      poseDocument({ bodyparts: ['head', 'back'], points: points as unknown as number[][] }),
    );
    expect(xs(prepared, 1)[0]).toBeNaN();
  });

  it('numbers the stretches of footage and never smooths across the cut between them', () => {
    const prepared = preparePoseOverlay(
      poseDocument({
        bodyparts: ['head'],
        points: [10, 10, 10, 50, 50, 50].map((x) => [x, 1]),
        sourceRanges: [
          [0, 0, 2],
          [3, 40, 42],
        ],
      }),
    );
    expect(Array.from(prepared.segment)).toEqual([0, 0, 0, 1, 1, 1]);
    expect(xs(prepared)).toEqual([10, 10, 10, 50, 50, 50]);
  });

  it.each([
    ['one entry per row', 3, [1, 2, 3], [11, 12, 13]],
    ['one entry short', 2, [0, 0, 0], [0, 0, 0]],
    ['none', 0, [0, 0, 0], [0, 0, 0]],
  ])('takes crop offsets from %s', (_, entries, cropX, cropY) => {
    const crop = [1, 2, 3].slice(0, entries).map((x): [number, number] => [x, x + 10]);
    const prepared = preparePoseOverlay(
      poseDocument({ bodyparts: ['head'], points: stillRows(3, 5, 5), ...(entries ? { crop } : {}) }),
    );
    expect(Array.from(prepared.cropX)).toEqual(cropX);
    expect(Array.from(prepared.cropY)).toEqual(cropY);
  });

  it('puts the body centre between withers and croup, else on the back, else nowhere', () => {
    const prepared = preparePoseOverlay(
      poseDocument({
        bodyparts: ['wither', 'back', 'croup'],
        points: [
          [100, 50, 120, 55, 140, 60],
          [100, 50, 120, 55, -1, -1],
          [-1, -1, -1, -1, 140, 60],
        ],
        // Separate stretches keep each row's positions unsmoothed.
        sourceRanges: [
          [0, 0, 0],
          [1, 5, 5],
          [2, 9, 9],
        ],
      }),
    );
    expect(Array.from(prepared.centerX)).toEqual([120, 120, NaN]);
    expect(Array.from(prepared.centerY)).toEqual([55, 55, NaN]);
  });

  it('gives a document without withers, croup or back no centre', () => {
    const prepared = preparePoseOverlay(poseDocument({ bodyparts: ['head'], points: stillRows(2, 5, 5) }));
    expect(Array.from(prepared.centerX)).toEqual([NaN, NaN]);
  });
});
