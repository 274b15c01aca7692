// Small analyses with known findings, built the way the backend reports them, for the tests.

import type { GaitAnalysis, Phase } from './types';

export interface Step {
  start: number;
  depth: number;
  /** The step's end; by default it reaches past the other foot's next impact. */
  end?: number;
  mark?: number;
}

// A vertical series (y upwards) at rest at 10 that dips at each impact: the dip of a step starting
// at s is a plateau over frames s + 3 to s + 7, `depth` below rest. A step's window (s − 4 to its
// end, s + 26) also holds the other foot's next dip 20 frames later, so a foot whose dip is shallower
// drops that fraction of the range.
export function bobbingAnalysis(
  part: 'head' | 'croup',
  left: Step[],
  right: Step[],
  { frames = 180, gait = 'walk' }: { frames?: number; gait?: string } = {},
): GaitAnalysis {
  const dips = [...left, ...right];
  const series = Array.from({ length: frames }, (_, frame) => {
    const dip = dips.find((step) => frame >= step.start + 3 && frame <= step.start + 7);
    return { frame, [part]: 10 - (dip?.depth ?? 0) };
  });
  const steps = (list: Step[]) => list.map((s) => [s.start, s.mark ?? s.start + 15, s.end ?? s.start + 26]);
  const [leftFoot, rightFoot] =
    part === 'head' ? ['Leftfrontfoot', 'Rightfrontfoot'] : ['Lefthindfoot', 'Righthindfoot'];
  return {
    gait,
    passes: [{ startFrame: 0, endFrame: frames - 1, direction: 'left_to_right' }],
    chartData: { '0': part === 'head' ? { headBobbingY: series } : { croupBobbingY: series } },
    stepPositions: { [leftFoot]: steps(left), [rightFoot]: steps(right) },
  };
}

export const at = (starts: number[], depth: number): Step[] => starts.map((start) => ({ start, depth }));
/** Step starts of the two feet: four left steps around three right ones. */
export const LEFT = [10, 50, 90, 130];
export const RIGHT = [30, 70, 110];

// One pass of 60 frames. The left front foot stands on frames 0–4, 20–24 and 40–44, the right one
// on 10–14, 30–34 and 50–54; between stances the angle swings between 8° and 12°.
export function strideAnalysis(leftAngle: number, rightAngle: number) {
  const stance = (starts: number[]): Phase[] => starts.map((s) => ({ type: 'stance', start: s, end: s + 4 }));
  const leftStances = [0, 20, 40];
  const rightStances = [10, 30, 50];
  const inStance = (starts: number[], f: number) => starts.some((s) => f >= s && f <= s + 4);
  const angles = Array.from({ length: 60 }, (_, frame) => ({
    frame,
    angle: inStance(leftStances, frame)
      ? leftAngle
      : inStance(rightStances, frame)
        ? rightAngle
        : frame % 2
          ? 8
          : 12,
  }));
  return {
    passes: [{ startFrame: 0, endFrame: 59 }],
    chartData: { '0': { headWitherAngles: angles } },
    stanceSwingPhases: { leftFront: stance(leftStances), rightFront: stance(rightStances) },
  };
}

/**
 * The head–withers angles of `strideAnalysis` (left and right stance angles) together with the
 * head bobbing of `bobbingAnalysis` (left and right dip depths at the usual step starts).
 */
export function frontHeadAnalysis(
  angles: [number, number] | null,
  dips: [number, number] | null,
): GaitAnalysis {
  const stride = angles ? strideAnalysis(...angles) : null;
  const bobbing = dips ? bobbingAnalysis('head', at(LEFT, dips[0]), at(RIGHT, dips[1])) : null;
  return {
    gait: 'walk',
    passes: bobbing?.passes ?? stride?.passes,
    chartData: { '0': { ...stride?.chartData['0'], ...bobbing?.chartData?.['0'] } },
    stanceSwingPhases: stride?.stanceSwingPhases,
    stepPositions: bobbing?.stepPositions,
  };
}

const UPPER_KEYS = ['shoulder', 'elbow', 'carpus', 'hip', 'stifle', 'hock'];
const FETLOCK_KEYS = ['leftFrontFetlock', 'rightFrontFetlock', 'leftHindFetlock', 'rightHindFetlock'];

export interface JointAnalysisOptions {
  /** Mean angle of an upper joint's key (`elbow`, ...) on the left and right side; 150° by default. */
  left?: Record<string, number>;
  right?: Record<string, number>;
  /** Mean angle of a fetlock key (`leftFrontFetlock`, ...) in every pass; 200° by default. */
  fetlocks?: Record<string, number>;
  directions?: string[];
}

// One pass of 100 frames per direction. Every leg makes five strides per pass (stance 12 frames,
// swing 8), and every angle swings ±20° around its mean once per stride, so each stride opens to
// mean + 20, closes to mean − 20 and has a range of 40. A pass right to left shows the left side.
export function jointAnalysis({
  left = {},
  right = {},
  fetlocks = {},
  directions = ['right_to_left', 'left_to_right'],
}: JointAnalysisOptions = {}): GaitAnalysis {
  const passes = directions.map((direction, k) => ({
    startFrame: 100 * k,
    endFrame: 100 * k + 99,
    direction,
  }));
  const chartData: NonNullable<GaitAnalysis['chartData']> = {};
  passes.forEach((pass, k) => {
    const shown = pass.direction === 'right_to_left' ? left : right;
    chartData[String(k)] = {
      angles: Array.from({ length: 100 }, (_, frame) => {
        const swing = 20 * Math.sin((2 * Math.PI * frame) / 20);
        const row: Record<string, number> = { frame };
        for (const key of UPPER_KEYS) row[key] = (shown[key] ?? 150) + swing;
        for (const key of FETLOCK_KEYS) row[key] = (fetlocks[key] ?? 200) + swing;
        return row;
      }),
    };
  });
  const phases: Phase[] = passes.flatMap((pass) =>
    [0, 20, 40, 60, 80].flatMap((offset) => {
      const s = pass.startFrame + offset;
      return [
        { type: 'stance', start: s, end: s + 11 },
        { type: 'swing', start: s + 12, end: s + 19 },
      ];
    }),
  );
  return {
    passes,
    chartData,
    stanceSwingPhases: { leftFront: phases, rightFront: phases, leftHind: phases, rightHind: phases },
  };
}
