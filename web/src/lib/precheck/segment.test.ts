import { describe, expect, it } from 'vitest';
import type { Pass } from './passes';
import {
  blockingIssues,
  clipTimeInVideo,
  coversWholeVideo,
  keptDurationMs,
  suggestRecut,
  suggestSegment,
} from './segment';
import { pass } from './test-support';
import type { PrecheckWarning, ValidationReport } from './types';

const there = (startMs: number, endMs: number, parts: Partial<Pass> = {}) =>
  pass({ direction: 'leftToRight', startMs, endMs, ...parts });
const back = (startMs: number, endMs: number, parts: Partial<Pass> = {}) =>
  pass({ direction: 'rightToLeft', startMs, endMs, ...parts });

describe('suggestSegment', () => {
  it.each([
    {
      name: 'two passes close together, with a margin',
      passes: [there(1000, 4000), back(4200, 8000)],
      durationMs: 12000,
      segment: { startMs: 300, endMs: 8700 },
    },
    {
      name: 'two passes with the horse away between them, without the gap',
      passes: [there(1000, 4000), back(9000, 12000)],
      durationMs: 20000,
      segment: { startMs: 300, endMs: 12700, cutStartMs: 4700, cutEndMs: 8300 },
    },
    {
      name: 'two short passes, grown to the shortest kept length',
      passes: [there(2000, 3500), back(3600, 5000)],
      durationMs: 30000,
      segment: { startMs: 1000, endMs: 6000 },
    },
    {
      name: 'short passes at the start, grown at the end',
      passes: [there(100, 1500), back(1600, 2500)],
      durationMs: 30000,
      segment: { startMs: 0, endMs: 5000 },
    },
    {
      name: 'short passes in a short video, grown at the start',
      passes: [there(3000, 4000), back(4100, 5200)],
      durationMs: 5500,
      segment: { startMs: 500, endMs: 5500 },
    },
    {
      name: 'short passes with the horse away between them, shrinking the part left out',
      passes: [there(0, 1000), back(5000, 5600)],
      durationMs: 6000,
      segment: { startMs: 0, endMs: 6000, cutStartMs: 2500, cutEndMs: 3500 },
    },
    {
      name: 'short passes with a gap too short to leave out once grown',
      passes: [there(0, 1000), back(3600, 4500)],
      durationMs: 5400,
      segment: { startMs: 0, endMs: 5400 },
    },
    {
      name: 'two passes 2.5 s apart, without the gap',
      passes: [there(1000, 4000), back(6500, 9000)],
      durationMs: 12000,
      segment: { startMs: 300, endMs: 9700, cutStartMs: 4700, cutEndMs: 5800 },
    },
    {
      name: 'two passes just under 2.5 s apart, whole',
      passes: [there(1000, 4000), back(6499, 9000)],
      durationMs: 12000,
      segment: { startMs: 300, endMs: 9700 },
    },
    {
      name: 'a pair that keeps away from the passes around it',
      passes: [back(0, 900), there(1000, 4000), back(4200, 8000), there(8300, 9000)],
      durationMs: 12000,
      segment: { startMs: 901, endMs: 8299 },
    },
    {
      name: 'the pair across a static stretch',
      passes: [
        there(1000, 4000),
        pass({ direction: 'static', startMs: 4100, endMs: 5000 }),
        back(5100, 8000),
      ],
      durationMs: 9000,
      segment: { startMs: 300, endMs: 8700 },
    },
    {
      name: 'times rounded to whole milliseconds',
      passes: [there(1000.4, 4000), back(4200, 8000.5)],
      durationMs: 12000,
      segment: { startMs: 300, endMs: 8701 },
    },
  ])('keeps $name', ({ passes, durationMs, segment }) => {
    expect(suggestSegment({ passes, durationMs })).toEqual(segment);
  });

  it.each([
    { name: 'passes in one direction', passes: [there(1000, 4000), there(5000, 8000)] },
    {
      name: 'passes crossing too little',
      passes: [there(1000, 4000), back(5000, 8000, { travelFraction: 0.34 })],
    },
    { name: 'a single pass', passes: [there(1000, 4000)] },
    { name: 'a pair that would keep 46 s', passes: [there(1000, 20000), back(20000, 45600)] },
  ])('proposes nothing for $name', ({ passes }) => {
    expect(suggestSegment({ passes, durationMs: 60000 })).toBeNull();
  });

  it('prefers a pair where the horse kept going to a better scored pair where it stopped', () => {
    // The first pair scores 0.5 but the horse stopped; the second scores 2.0.
    const clean = { travelFraction: 0.75, speedCv: 0 };
    const rough = { travelFraction: 0.5, speedCv: 0.5 };
    const passes = [
      there(1000, 4000, { ...clean, stillS: 2 }),
      back(4200, 8000, clean),
      back(12000, 15000, rough),
      there(15200, 19000, rough),
    ];
    expect(suggestSegment({ passes, durationMs: 20000 })).toEqual({ startMs: 11300, endMs: 19700 });
  });

  it.each([
    { name: 'the earlier pair on equal scores', first: {}, startMs: 300 },
    { name: 'the pair with the lower score', first: { speedCv: 0.3 }, startMs: 4001 },
    {
      name: 'a pair whose speeds differ twofold only as a last resort',
      first: { speed: 0.15, speedCv: 0 },
      startMs: 4001,
    },
  ])('chooses $name', ({ first, startMs }) => {
    const passes = [there(1000, 4000, first), back(4200, 8000), there(8200, 11000)];
    expect(suggestSegment({ passes, durationMs: 20000 })!.startMs).toBe(startMs);
  });
});

describe('coversWholeVideo and keptDurationMs', () => {
  it.each([
    { segment: { startMs: 200, endMs: 11850 }, whole: true },
    { segment: { startMs: 300, endMs: 11700 }, whole: true },
    { segment: { startMs: 301, endMs: 11850 }, whole: false },
    { segment: { startMs: 200, endMs: 11699 }, whole: false },
    { segment: { startMs: 200, endMs: 11850, cutStartMs: 4000, cutEndMs: 6000 }, whole: false },
  ])('$segment covers a 12 s video: $whole', ({ segment, whole }) => {
    expect(coversWholeVideo(segment, 12000)).toBe(whole);
  });

  it('subtracts the cut from the kept length', () => {
    expect(keptDurationMs({ startMs: 300, endMs: 12700 })).toBe(12400);
    expect(keptDurationMs({ startMs: 300, endMs: 12700, cutStartMs: 4700, cutEndMs: 8300 })).toBe(8800);
  });
});

describe('suggestRecut', () => {
  const clip = (passes: Pass[], durationMs: number, warnings: PrecheckWarning[]): ValidationReport =>
    ({ passes, durationMs, warnings }) as ValidationReport;
  const tooMany: PrecheckWarning[] = [{ severity: 'error', code: 'tooManyPasses', params: { count: 3 } }];
  const threePasses = [there(500, 3000), back(3200, 6000), there(14000, 17000)];

  it('maps the new segment back into the video', () => {
    const trim = { startMs: 10000, endMs: 30000 };
    expect(suggestRecut(clip(threePasses, 20000, tooMany), trim)).toEqual({ startMs: 10000, endMs: 16700 });
  });

  it.each([
    { clipMs: 4000, as: 'start' as const, videoMs: 16000 },
    { clipMs: 4000, as: 'end' as const, videoMs: 14000 },
    { clipMs: 5000, as: 'start' as const, videoMs: 17000 },
    { clipMs: 5000, as: 'end' as const, videoMs: 17000 },
    { clipMs: 3000, as: 'end' as const, videoMs: 13000 },
  ])('maps clip time $clipMs as $as to $videoMs past a cut of 14000–16000', ({ clipMs, as, videoMs }) => {
    expect(
      clipTimeInVideo(clipMs, { startMs: 10000, endMs: 30000, cutStartMs: 14000, cutEndMs: 16000 }, as),
    ).toBe(videoMs);
  });

  it('maps a segment starting at the cut point after the cut', () => {
    const trim = { startMs: 10000, endMs: 30000, cutStartMs: 14000, cutEndMs: 16000 };
    const passes = [there(4700, 7000), back(7200, 9300), there(15000, 17000)];
    expect(suggestRecut(clip(passes, 18000, tooMany), trim)).toEqual({ startMs: 16000, endMs: 22000 });
  });

  it('keeps the trim cut inside the new range', () => {
    const trim = { startMs: 10000, endMs: 30000, cutStartMs: 14000, cutEndMs: 16000 };
    const passes = [there(1000, 3000), back(5000, 8000), there(15000, 17000)];
    expect(suggestRecut(clip(passes, 18000, tooMany), trim)).toEqual({
      startMs: 10300,
      endMs: 20700,
      cutStartMs: 14000,
      cutEndMs: 16000,
    });
  });

  it('keeps a cut of its own that contains the trim cut', () => {
    const trim = { startMs: 10000, endMs: 40000, cutStartMs: 14000, cutEndMs: 16000 };
    const passes = [there(1000, 3000), back(7000, 9000), there(20000, 22000)];
    expect(suggestRecut(clip(passes, 28000, tooMany), trim)).toEqual({
      startMs: 10300,
      endMs: 21700,
      cutStartMs: 13700,
      cutEndMs: 18300,
    });
  });

  it.each([
    { name: 'a clip without too many passes', report: clip(threePasses, 20000, []) },
    { name: 'a clip without a pair', report: clip([there(500, 3000), there(4000, 6000)], 20000, tooMany) },
    {
      name: 'a segment covering the whole clip',
      report: clip([there(200, 3000), back(3200, 19500)], 20000, tooMany),
    },
  ])('proposes nothing for $name', ({ report }) => {
    expect(suggestRecut(report, { startMs: 10000, endMs: 30000 })).toBeNull();
  });
});

describe('blockingIssues', () => {
  it('puts the missing passes first when nothing else blocks', () => {
    const warnings: PrecheckWarning[] = [
      { severity: 'error', code: 'tooManyPasses', params: { count: 3 } },
      { severity: 'warning', code: 'cameraShaky' },
    ];
    expect(blockingIssues({ warnings })).toEqual([
      { severity: 'error', code: 'noCompletePasses' },
      { severity: 'warning', code: 'cameraShaky' },
    ]);
  });

  it('shows the errors that are not about the passes as they are', () => {
    const warnings: PrecheckWarning[] = [
      { severity: 'error', code: 'passesDifferentGait' },
      { severity: 'info', code: 'bothDirectionsDetected' },
      { severity: 'error', code: 'multipleHorses' },
      { severity: 'error', code: 'singlePass' },
    ];
    expect(blockingIssues({ warnings })).toEqual([{ severity: 'error', code: 'multipleHorses' }]);
  });
});
