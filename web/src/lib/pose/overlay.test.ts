import { describe, expect, it } from 'vitest';
import { isPoseOverlay, overlayFps } from './overlay';
import { poseDocument } from './testing/documents';

describe('isPoseOverlay', () => {
  const valid = poseDocument({ bodyparts: ['head'], points: [[1, 2]] });

  it.each([
    ['a version-1 document', valid, true],
    ['one with extra fields', { ...valid, passes: [{ startFrame: 0 }] }, true],
    ['version 2', { ...valid, version: 2 }, false],
    ['a width of 0', { ...valid, width: 0 }, false],
    ['a negative height', { ...valid, height: -1 }, false],
    ['a width given as text', { ...valid, width: '320' }, false],
    ['no height', { ...valid, height: undefined }, false],
    ['points that are no list', { ...valid, points: {} }, false],
    ['no colours', { ...valid, colors: undefined }, false],
    ['body parts as text', { ...valid, bodyparts: 'head' }, false],
    ['null', null, false],
    ['a list', [valid], false],
  ])('%s: %s', (_, value, expected) => {
    expect(isPoseOverlay(value)).toBe(expected);
  });
});

describe('overlayFps', () => {
  it.each([
    [25, 25],
    [undefined, 30],
    [0, 30],
  ])('fps %s plays at %s', (fps, expected) => {
    expect(overlayFps(poseDocument({ bodyparts: [], points: [], fps }))).toBe(expected);
  });
});
