import { describe, expect, it } from 'vitest';
import { passSections } from './pass-sections';

describe('pass sections', () => {
  it('lays the passes end to end on one frame axis', () => {
    const passes = [
      { startFrame: 10, endFrame: 59, direction: 'left_to_right' },
      { startFrame: 100, endFrame: 139, direction: 'right_to_left' },
    ];
    expect(
      passSections(passes).map(({ passIndex, videoFrameOffset, frames }) => [
        passIndex,
        videoFrameOffset,
        frames,
      ]),
    ).toEqual([
      [0, 0, { start: 0, end: 49 }],
      [1, 50, { start: 50, end: 89 }],
    ]);
  });

  it.each([[undefined], [null], [[]], [[{ startFrame: 5, endFrame: 50 }]]])(
    'gives one unlabelled section for %j',
    (passes) => {
      expect(passSections(passes)).toEqual([{ passIndex: 0, pass: null, videoFrameOffset: 0, frames: null }]);
    },
  );
});
