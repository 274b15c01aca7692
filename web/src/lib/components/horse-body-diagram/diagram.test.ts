import { describe, expect, it } from 'vitest';
import { diagramMarkers, legFills, levelColour, markerName, orientation } from './diagram';

const levels = (leftFront: number) => ({ leftFront, rightFront: 1, leftHind: 5, rightHind: 0 });

describe('horse body diagram', () => {
  it.each([
    [
      'right_to_left',
      { farHind: 'transparent', nearHind: '#9ca3af', farFront: '#22c55e', nearFront: '#ef4444' },
      false,
    ],
    [
      'left_to_right',
      { farHind: '#9ca3af', nearHind: 'transparent', farFront: '#ef4444', nearFront: '#22c55e' },
      true,
    ],
    [
      undefined,
      { farHind: '#9ca3af', nearHind: 'transparent', farFront: '#ef4444', nearFront: '#22c55e' },
      false,
    ],
  ])('travelling %s fills the legs %j, mirrored %s', (direction, fills, mirrored) => {
    expect(legFills(levels(2), direction)).toEqual(fills);
    expect(orientation(direction).mirrored).toBe(mirrored);
  });

  it.each([
    [3, '#f97316'],
    [4, '#f97316'],
    [0, 'transparent'],
    [7, 'transparent'],
  ])('level %i is %s', (level, colour) => {
    expect(levelColour(level)).toBe(colour);
  });

  it('draws the near markers last, coloured by their own leg and named by their side', () => {
    const markers = diagramMarkers('right_to_left');
    const nearShoulder = markers.findLast((marker) => marker.point === 'midshoulder')!;
    expect(nearShoulder).toMatchObject({ cx: 74.5, cy: 49.5, r: 4.25, colour: '#ff964f', side: 'left' });
    expect(markers.at(-1)).toMatchObject({ point: 'hindfoot', side: 'left', colour: '#ff0000' });
    const t = (key: string) =>
      ({ 'analysisComponents.fetlockComparison.left': 'Left' })[key] ?? key.split('.').pop()!;
    expect(markerName(nearShoulder, t)).toBe('Left midshoulder');
    expect(markerName(markers[0]!, t)).toBe('nose');
  });
});
