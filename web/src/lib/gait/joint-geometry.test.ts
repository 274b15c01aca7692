import { describe, expect, it } from 'vitest';
import {
  isFrameUsable,
  isPlausibleJointAngle,
  JOINT_ANGLE_RANGES,
  jointAngle,
  orientedJointAngle,
  positionOutlierMasks,
} from './joint-geometry';

const O = { x: 100, y: 100 };

describe('jointAngle', () => {
  it.each([
    ['a right angle', { x: 120, y: 100 }, { x: 100, y: 130 }, 90],
    ['collinear arms pointing the same way', { x: 120, y: 100 }, { x: 150, y: 100 }, 0],
    ['collinear arms pointing opposite ways', { x: 120, y: 100 }, { x: 70, y: 100 }, 180],
    ['an arm of 9.9 px', { x: 109.9, y: 100 }, { x: 100, y: 130 }, null],
  ])('gives %s as %s', (_, a, b, expected) => {
    const angle = jointAngle(a, O, b);
    if (expected === null) expect(angle).toBeNull();
    else expect(angle).toBeCloseTo(expected, 10);
  });
});

describe('orientedJointAngle', () => {
  it.each([
    [{ x: 110, y: 100 }, { x: 100, y: 110 }, true, 90],
    [{ x: 110, y: 100 }, { x: 100, y: 110 }, false, 270],
    [{ x: 100, y: 110 }, { x: 110, y: 100 }, true, 270],
    [{ x: 100, y: 110 }, { x: 110, y: 100 }, false, 90],
  ])('from %j to %j as measured %s gives %d', (a, b, asMeasured, expected) => {
    expect(orientedJointAngle(a, O, b, asMeasured)).toBeCloseTo(expected, 10);
  });

  it('gives nothing for a short arm', () => {
    expect(orientedJointAngle({ x: 105, y: 100 }, O, { x: 100, y: 150 }, true)).toBeNull();
  });
});

describe('positionOutlierMasks', () => {
  it('marks only missing frames when there are too few neighbours', () => {
    expect(positionOutlierMasks({ hoof: [{ x: 1, y: 1 }, null] }, ['hoof'])).toEqual({ hoof: [true, false] });
    expect(positionOutlierMasks({}, ['hoof'])).toEqual({ hoof: [] });
  });

  it('marks a jump away from the neighbourhood', () => {
    const track: ({ x: number; y: number } | null)[] = Array.from({ length: 30 }, (_, i) => ({
      x: i * 4,
      y: 50,
    }));
    track[12] = { x: 48, y: 120 };
    track[20] = null;
    const mask = positionOutlierMasks({ hoof: track }, ['hoof']).hoof!;
    expect(mask.map((valid, i) => (valid ? null : i)).filter((i) => i !== null)).toEqual([12, 20]);
  });

  it('keeps small jitter, under the 15 px floor', () => {
    const track = Array.from({ length: 30 }, (_, i) => ({ x: i * 4, y: 50 + (i === 12 ? 14 : 0) }));
    expect(positionOutlierMasks({ hoof: track }, ['hoof']).hoof!.every(Boolean)).toBe(true);
  });
});

describe('isFrameUsable', () => {
  const likelihoods = { hoof: [0.9, 0.29], knee: [0.5] };
  const masks = { hoof: [true, true, false] };
  it.each([
    [0, true],
    [1, false],
    [2, false],
    [3, true],
  ])('frame %d is usable: %s', (frame, usable) => {
    expect(isFrameUsable(likelihoods, masks, ['hoof', 'knee'], frame)).toBe(usable);
  });
});

describe('isPlausibleJointAngle', () => {
  it.each([
    ['carpus', 89.9, false],
    ['carpus', 90, true],
    ['leftCarpus', 180, true],
    ['rightStifle', 59, false],
    ['hock', 70, true],
    ['shoulder', 39, false],
    ['leftHindFetlock', 270, true],
    ['fetlockFront', 99, false],
    ['tail', 999, true],
  ])('%s at %d° is plausible: %s', (key, angle, plausible) => {
    expect(isPlausibleJointAngle(key, angle)).toBe(plausible);
  });

  it('ranges every joint key', () => {
    expect(Object.keys(JOINT_ANGLE_RANGES)).toHaveLength(28);
  });
});
