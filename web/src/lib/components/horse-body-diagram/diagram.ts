// What the horse body diagram draws where: the leg fills from the finding levels, and the tracked
// body points on the side of the horse nearer the camera and the side away from it.

import { LEG_COLORS, type LegKey } from '$lib/pose';

type Side = 'left' | 'right';

const LEVEL_COLOURS: Record<number, string> = {
  1: '#22c55e',
  2: '#ef4444',
  3: '#f97316',
  4: '#f97316',
  5: '#9ca3af',
};

export const levelColour = (level: number): string => LEVEL_COLOURS[level] ?? 'transparent';

export interface DiagramLevels {
  leftFront: number;
  rightFront: number;
  leftHind: number;
  rightHind: number;
}

/** The drawing faces left; it is mirrored for a horse moving left to right. */
export function orientation(direction: string | null | undefined): {
  near: Side;
  far: Side;
  mirrored: boolean;
} {
  return direction === 'right_to_left'
    ? { near: 'left', far: 'right', mirrored: false }
    : { near: 'right', far: 'left', mirrored: direction === 'left_to_right' };
}

const legKey = (side: Side, pair: 'Front' | 'Hind'): LegKey => `${side}${pair}`;

export type LegShape = 'farHind' | 'nearHind' | 'farFront' | 'nearFront';

export function legFills(
  levels: DiagramLevels,
  direction: string | null | undefined,
): Record<LegShape, string> {
  const { near, far } = orientation(direction);
  return {
    farHind: levelColour(levels[legKey(far, 'Hind')]),
    nearHind: levelColour(levels[legKey(near, 'Hind')]),
    farFront: levelColour(levels[legKey(far, 'Front')]),
    nearFront: levelColour(levels[legKey(near, 'Front')]),
  };
}

export interface Marker {
  point: string;
  /** The side word of a leg point; null for a body point. */
  side: Side | null;
  cx: number;
  cy: number;
  r: number;
  colour: string;
  opacity: number;
}

const BODY_POINTS: [string, number, number, string][] = [
  ['nose', 5.5, 45.5, '#8b5cf6'],
  ['eye', 20.5, 23.5, '#7c3aed'],
  ['head', 24.5, 9.5, '#5e35fe'],
  ['neck', 58.5, 12.5, '#4c5df5'],
  ['wither', 86.5, 29.5, '#3c68f9'],
  ['back', 103.5, 38.5, '#2c7ef7'],
  ['croup', 155.5, 36.5, '#1996f3'],
];

// Point, far centre, near centre, pair.
const LEG_POINTS: [string, [number, number], [number, number], 'Front' | 'Hind'][] = [
  ['midshoulder', [80, 51], [74.5, 49.5], 'Front'],
  ['shoulder', [71, 67], [64.5, 66.5], 'Front'],
  ['elbow', [91, 91], [82.5, 90.5], 'Front'],
  ['knee', [89, 120], [75.5, 121.5], 'Front'],
  ['frontfetlock', [93, 144], [80.5, 143.5], 'Front'],
  ['frontfoot', [87, 158], [69.5, 157.5], 'Front'],
  ['hip', [143, 51], [148.5, 49.5], 'Hind'],
  ['ischium', [179, 60], [185.5, 58.5], 'Hind'],
  ['stifle', [151, 81], [156.5, 79.5], 'Hind'],
  ['hock', [175, 116], [185.5, 114.5], 'Hind'],
  ['hindfetlock', [171, 146], [194.5, 143.5], 'Hind'],
  ['hindfoot', [164, 158], [185.5, 157.5], 'Hind'],
];

const NEAR = { r: 4.25, opacity: 0.85 };
const FAR = { r: 2.75, opacity: 0.45 };

/** In drawing order: body points, far-side points, then near-side points on top. */
export function diagramMarkers(direction: string | null | undefined): Marker[] {
  const { near, far } = orientation(direction);
  const body: Marker[] = BODY_POINTS.map(([point, cx, cy, colour]) => ({
    point,
    side: null,
    cx,
    cy,
    colour,
    ...NEAR,
  }));
  const leg = (side: Side, which: 'far' | 'near', size: typeof NEAR): Marker[] =>
    LEG_POINTS.map(([point, farCentre, nearCentre, pair]) => {
      const [cx, cy] = which === 'far' ? farCentre : nearCentre;
      return { point, side, cx, cy, colour: LEG_COLORS[legKey(side, pair)], ...size };
    });
  return [...body, ...leg(far, 'far', FAR), ...leg(near, 'near', NEAR)];
}

export const markerName = (marker: Pick<Marker, 'point' | 'side'>, t: (key: string) => string): string => {
  const name = t(`analysisComponents.bodyParts.${marker.point}`);
  return marker.side ? `${t(`analysisComponents.fetlockComparison.${marker.side}`)} ${name}` : name;
};
