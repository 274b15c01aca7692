import { describe, expect, it } from 'vitest';
import type { BobbingResult } from '$lib/gait/bobbing';
import { bandBars, shownMoment, verdictLine } from './vertical-symmetry';

const measure = (fields: Partial<BobbingResult> = {}): BobbingResult => ({
  leftDrop: 40,
  rightDrop: 30,
  difference: 10,
  dropsLessSide: 'right',
  severity: 'moderate',
  leftSteps: [],
  rightSteps: [],
  pushOff: null,
  overall: 'moderate',
  overallSide: 'right',
  overallFrom: 'impact',
  pushOffCounted: 'none',
  pushOffCapped: false,
  strideByStride: true,
  ...fields,
});

const pushOff = {
  leftRise: 20,
  rightRise: 28,
  difference: 8,
  severity: 'moderate' as const,
  risesLessSide: 'left' as const,
  leftSteps: [],
  rightSteps: [],
};

describe('vertical symmetry card', () => {
  it('shows the push-off when it is the counted moment, without the stride note', () => {
    expect(shownMoment(measure({ pushOff, overallFrom: 'pushOff', pushOffCounted: 'mild' }))).toEqual({
      label: 'pushOff',
      left: 20,
      right: 28,
      difference: 8,
      level: 'mild',
      watch: 'left',
      strideNote: false,
    });
  });

  it.each([
    ['moderate', 'right'],
    ['none', null],
  ] as const)('shows the landing of level %s with the leg to watch %s', (severity, watch) => {
    expect(shownMoment(measure({ severity, pushOff }))).toMatchObject({
      label: 'impact',
      left: 40,
      watch,
      strideNote: true,
    });
  });

  it('has nothing to show without a measure', () => {
    expect(shownMoment(null)).toBeNull();
  });

  it.each([
    ['none', 'left', { key: 'symmetric', legKey: null }],
    ['mild', 'left', { key: 'watchLeg', legKey: 'legLeft' }],
    ['severe', 'right', { key: 'watchLeg', legKey: 'legRight' }],
    ['moderate', null, { key: 'watchLeg', legKey: null }],
  ] as const)('reads a counted level %s on side %s', (counted, side, line) => {
    expect(verdictLine(counted, side)).toEqual(line);
  });

  it.each([
    // Walk pelvis bands 6.8, 9 and 11.3: the scale ends at 11.3 × 1.35 unless the difference is larger.
    ['walk', 20, 100 / 1.1],
    ['walk', 5, (5 / 15.255) * 100],
    [undefined, 0, 0],
    // "Trot" selects the trot bands 6, 8 and 9.9.
    ['Trot', 5, (5 / (9.9 * 1.35)) * 100],
  ])('places a %s difference of %d at %f per cent', (gait, difference, mark) => {
    const [bar] = bandBars(measure({ difference }), 'pelvis', gait);
    expect(bar?.mark).toBeCloseTo(mark, 6);
  });

  it('adds the push-off bar after the landing when the measure has one', () => {
    const bars = bandBars(measure({ pushOff }), 'head', 'trot');
    expect(bars.map((bar) => bar.label)).toEqual(['impact', 'pushOff']);
    expect(bars[0]?.edges[2]).toBeCloseTo(100 / 1.35, 6);
  });
});
