import { describe, expect, it } from 'vitest';
import type { ContrastSummary } from './contrast';
import type { Pass } from './passes';
import { pass } from './test-support';
import type { PrecheckWarning } from './types';
import { adjustDisplayedWarnings, buildValidationWarnings, clockText, type WarningInput } from './warnings';

const noContrast: ContrastSummary = {
  version: 'appearance-grid-v2',
  assessableFrames: 0,
  unknownFrames: 0,
  lowContrastFrames: 0,
  lowContrastFraction: 0,
  sideMatchFrames: 0,
  lightness: null,
  lightFrames: 0,
  intervals: [],
  sideIntervals: [],
  issues: [],
};

const there = pass({ direction: 'leftToRight', startMs: 1000, endMs: 4000 });
const back = pass({ direction: 'rightToLeft', startMs: 5000, endMs: 8000 });

/** A video of 30 frames with the horse seen, well framed, crossing the frame twice. */
function report(parts: Partial<WarningInput> = {}): WarningInput {
  return {
    framesSampled: 30,
    durationMs: 10000,
    inferenceMsTotal: 0,
    horseFrameCounts: { none: 10, one: 20, multiple: 0 },
    maxSimultaneousHorses: 1,
    distance: { tooFar: 0, good: 20, tooClose: 0, unknown: 10 },
    clipped: { top: 0, bottom: 0 },
    horseSize: { min: 0.3, max: 0.32, range: 0.02, ratio: 1.07, reversals: 0 },
    centroidMotion: { xReversals: 1 },
    passes: [there, back],
    startedInside: false,
    endedInside: false,
    maxConsecutiveMultiHorseFrames: 0,
    maxConsecutivePersonOverlapFrames: 0,
    maxConsecutiveMountingFrames: 0,
    mountingFramesTotal: 0,
    framesWithPerson: 0,
    cxRange: 0.9,
    cyRange: 0.02,
    sampleDtMs: 333,
    backgroundContrast: noContrast,
    ...parts,
  };
}

const codes = (warnings: readonly PrecheckWarning[]) => warnings.map((w) => w.code);

describe('buildValidationWarnings', () => {
  it('finds two good passes', () => {
    expect(buildValidationWarnings(report())).toEqual([{ severity: 'info', code: 'bothDirectionsDetected' }]);
  });

  it('reports a video without a horse as rarely visible with no pass', () => {
    const empty = report({
      horseFrameCounts: { none: 30, one: 0, multiple: 0 },
      distance: { tooFar: 0, good: 0, tooClose: 0, unknown: 30 },
      horseSize: { min: 0, max: 0, range: 0, ratio: 0, reversals: 0 },
      centroidMotion: { xReversals: 0 },
      passes: [],
      cxRange: 0,
      cyRange: 0,
    });
    expect(buildValidationWarnings(empty)).toEqual([
      { severity: 'warning', code: 'horseRarelyVisible', params: { percent: 0 } },
      { severity: 'error', code: 'noDirectionalPass' },
    ]);
  });

  it.each([
    { tooFar: 5, good: 5, found: [{ severity: 'error', code: 'oftenTooFar', params: { percent: 50 } }] },
    { tooFar: 4, good: 6, found: [] },
    { tooClose: 7, good: 3, found: [{ severity: 'error', code: 'oftenTooClose', params: { percent: 70 } }] },
  ])(
    'judges the distance of $tooFar far, $tooClose close and $good good frames',
    ({ found, ...distance }) => {
      const warnings = buildValidationWarnings(
        report({ distance: { tooFar: 0, tooClose: 0, unknown: 0, ...distance } }),
      );
      expect(warnings.filter((w) => w.code.startsWith('often'))).toEqual(found);
    },
  );

  it.each([
    { top: 3, bottom: 0, found: [] },
    { top: 4, bottom: 0, found: [{ severity: 'warning', code: 'horseClippedTop', params: { percent: 33 } }] },
    { top: 4, bottom: 4, found: [{ severity: 'warning', code: 'horseClippedTop', params: { percent: 33 } }] },
    {
      top: 1,
      bottom: 6,
      found: [{ severity: 'warning', code: 'horseClippedBottom', params: { percent: 50 } }],
    },
  ])(
    'judges a horse cut off at the top in $top and the bottom in $bottom of 12 frames',
    ({ top, bottom, found }) => {
      const warnings = buildValidationWarnings(
        report({ horseFrameCounts: { none: 18, one: 12, multiple: 0 }, clipped: { top, bottom } }),
      );
      expect(warnings.filter((w) => w.code.startsWith('horseClipped'))).toEqual(found);
    },
  );

  it.each([
    { speed: 0.5, found: [{ severity: 'error', code: 'passesDifferentGait' }] },
    { speed: 0.4, found: [{ severity: 'warning', code: 'passesSpeedMismatch', params: { ratio: '1.6' } }] },
    { speed: 0.375, found: [] },
    { speed: 0, found: [] },
  ])('compares a pass at 0.25 with one at $speed', ({ speed, found }) => {
    const passes = [pass({ speed: 0.25 }), pass({ direction: 'rightToLeft', speed })];
    const warnings = buildValidationWarnings(report({ passes }));
    expect(warnings).toEqual([{ severity: 'info', code: 'bothDirectionsDetected' }, ...found]);
  });

  it('adds the level and steadiness of good passes', () => {
    const passes = [pass({ yDrift: 0.13, speedCv: 0.41 }), pass({ direction: 'rightToLeft', yDrift: 0.05 })];
    expect(buildValidationWarnings(report({ passes }))).toEqual([
      { severity: 'info', code: 'bothDirectionsDetected' },
      { severity: 'error', code: 'cameraNotLevel', params: { percent: 13 } },
      { severity: 'warning', code: 'inconsistentSpeed' },
    ]);
  });

  it('turns contrast issues into warnings naming their longest stretch', () => {
    const backgroundContrast: ContrastSummary = {
      ...noContrast,
      intervals: [
        { startSeconds: 2, endSeconds: 5 },
        { startSeconds: 71.5, endSeconds: 75.9 },
      ],
      sideIntervals: [{ startSeconds: 0, endSeconds: 3 }],
      issues: [
        { code: 'backgroundLowContrast', severity: 'error', causeEstablished: false },
        { code: 'videoTooDark', severity: 'error', causeEstablished: false },
      ],
    };
    const warnings = buildValidationWarnings(report({ backgroundContrast }));
    expect(warnings.slice(0, 2)).toEqual([
      { severity: 'error', code: 'backgroundLowContrast', params: { start: '1:11', end: '1:15' } },
      { severity: 'error', code: 'videoTooDark', params: { start: '1:11', end: '1:15' } },
    ]);
    const sideOnly = {
      ...noContrast,
      issues: [{ ...backgroundContrast.issues[0]!, severity: 'warning' as const }],
    };
    expect(buildValidationWarnings(report({ backgroundContrast: sideOnly }))[0]).toEqual({
      severity: 'warning',
      code: 'backgroundLowContrast',
      params: { start: '', end: '' },
    });
  });

  it('writes times as minutes and two-digit seconds, truncated', () => {
    expect([0, 9.99, 75.9, 600].map(clockText)).toEqual(['0:00', '0:09', '1:15', '10:00']);
  });

  // Each case ends the list at its rule: what follows would describe the same fault again.
  it.each<{ name: string; parts: Partial<WarningInput>; found: string[] }>([
    {
      name: 'a mounted horse',
      parts: { maxConsecutiveMountingFrames: 5, mountingFramesTotal: 11, maxConsecutiveMultiHorseFrames: 3 },
      found: ['multipleHorses', 'mountingHorseUnsupported'],
    },
    {
      name: 'a horse following the camera',
      parts: { horseFrameCounts: { none: 2, one: 28, multiple: 0 }, cxRange: 0.29, passes: [] },
      found: ['cameraFollowingOrStationary'],
    },
    {
      name: 'several horses',
      parts: { maxConsecutiveMultiHorseFrames: 3, passes: [there] },
      found: ['multipleHorses'],
    },
    {
      name: 'a horse circling nearer and farther',
      parts: { passes: [there, back, pass({ medianH: 0.5 })], startedInside: true },
      found: ['lungingUnsupported'],
    },
    {
      name: 'a horse turning often while its size swings',
      parts: {
        centroidMotion: { xReversals: 2 },
        horseSize: { min: 0.2, max: 0.4, range: 0.2, ratio: 2, reversals: 2 },
        passes: [there, back],
      },
      found: ['lungingUnsupported'],
    },
    {
      name: 'a horse walking away while growing smaller',
      parts: { horseSize: { min: 0.2, max: 0.4, range: 0.2, ratio: 2, reversals: 0 }, passes: [there] },
      found: ['depthMovementUnsupported'],
    },
    {
      name: 'passes drifting down the frame',
      parts: { passes: [pass({ yDrift: 0.2 }), pass({ direction: 'rightToLeft', yDrift: 0.2 })] },
      found: ['depthMovementUnsupported'],
    },
    {
      name: 'three complete passes',
      parts: { passes: [there, back, pass({ startMs: 9000 })], endedInside: true },
      found: ['tooManyPasses'],
    },
    {
      name: 'a video starting and ending with the horse inside',
      parts: { startedInside: true, endedInside: true, passes: [there, pass({ stillS: 3 })] },
      found: ['trimStartsInside', 'trimEndsInside'],
    },
    {
      name: 'passes starting and ending inside',
      parts: {
        passes: [
          pass({ enteredFromEdge: false }),
          pass({ direction: 'rightToLeft', exitedFromEdge: false, stillS: 3 }),
        ],
      },
      found: ['passDidntEnterFromEdge', 'passDidntExitFromEdge'],
    },
    {
      name: 'a stop during a pass',
      parts: { passes: [there, pass({ direction: 'rightToLeft', stillS: 2 })] },
      found: ['horseStoppedDuringPass'],
    },
    {
      name: 'one complete pass',
      parts: { passes: [there, pass({ direction: 'static' })] },
      found: ['singlePass'],
    },
    { name: 'passes in one direction', parts: { passes: [there, there] }, found: ['passesSameDirection'] },
  ])('stops at $name', ({ parts, found }) => {
    expect(codes(buildValidationWarnings(report(parts)))).toEqual(found);
  });

  it('counts the complete passes it finds too many of', () => {
    const passes: Pass[] = [there, back, there, back];
    expect(buildValidationWarnings(report({ passes }))).toEqual([
      { severity: 'error', code: 'tooManyPasses', params: { count: 4 } },
    ]);
  });
});

describe('adjustDisplayedWarnings', () => {
  const drifting = [
    pass({ enteredFromEdge: false, yDrift: 0.15 }),
    pass({ direction: 'rightToLeft', travelFraction: 0.15, yDrift: 0.2 }),
  ];
  const edgeWarnings: PrecheckWarning[] = [
    { severity: 'warning', code: 'personOverlappingHorse' },
    { severity: 'error', code: 'passDidntEnterFromEdge' },
    { severity: 'error', code: 'passDidntExitFromEdge' },
    { severity: 'error', code: 'cameraMoved' },
  ];

  it('shows passes that drift up or down and miss the edges as movement toward the camera', () => {
    expect(adjustDisplayedWarnings({ warnings: edgeWarnings, passes: drifting })).toEqual([
      { severity: 'warning', code: 'personOverlappingHorse' },
      { severity: 'error', code: 'depthMovementUnsupported' },
      { severity: 'error', code: 'cameraMoved' },
    ]);
  });

  it.each([
    { name: 'level passes', warnings: edgeWarnings, passes: [drifting[0]!, pass({ yDrift: 0.1 })] },
    {
      name: 'one drifting pass',
      warnings: edgeWarnings,
      passes: [drifting[0]!, pass({ travelFraction: 0.14, yDrift: 0.3 })],
    },
    {
      name: 'a list that already names the movement',
      warnings: [...edgeWarnings, { severity: 'error' as const, code: 'depthMovementUnsupported' }],
      passes: drifting,
    },
    { name: 'a list without edge codes', warnings: [edgeWarnings[0]!], passes: drifting },
  ])('keeps the list of $name', ({ warnings, passes }) => {
    expect(adjustDisplayedWarnings({ warnings, passes })).toEqual(warnings);
  });
});
