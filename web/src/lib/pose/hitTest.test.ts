import { describe, expect, it } from 'vitest';
import { hitTestPose, MOUSE_HIT_TOLERANCE_PX, TOUCH_HIT_TOLERANCE_PX } from './hitTest';
import { preparePoseOverlay } from './prepare';
import { poseDocument } from './testing/documents';

// Parts drawn at (100, 100), (130, 100) and (100, 100) again; the last one is out of view in row 1.
const prepared = preparePoseOverlay(
  poseDocument({
    bodyparts: ['head', 'neck', 'nose'],
    points: [
      [50, 50, 65, 50, 50, 50],
      [50, 50, 65, 50, -1, -1],
    ],
    sourceRanges: [
      [0, 0, 0],
      [1, 1, 1],
    ],
  }),
);
const layout = { ox: 0, oy: 0, sx: 2, sy: 2, radius: 4 };

describe('hitTestPose', () => {
  it('has the fixed tolerances', () => {
    expect([MOUSE_HIT_TOLERANCE_PX, TOUCH_HIT_TOLERANCE_PX]).toEqual([8, 18]);
  });

  it.each([
    // row, x, y, tolerance, part
    [1, 112, 100, 8, 0],
    [1, 113, 100, 8, -1],
    [1, 112.5, 100, 18, 0],
    [1, 122, 100, 8, 1],
    [1, 118, 100, 8, 1],
    // Equal distance: the later part wins.
    [1, 115, 100, 18, 1],
    [0, 100, 100, 8, 2],
    [1, 100, 100, 8, 0],
    [1, 100, 122, 18, 0],
    [1, 100, 123, 18, -1],
    [2, 100, 100, 8, -1],
  ])('in row %s the pointer at (%s, %s) with tolerance %s hits part %s', (row, x, y, tolerance, part) => {
    expect(hitTestPose(prepared, row, layout, x, y, tolerance)).toBe(part);
  });
});
