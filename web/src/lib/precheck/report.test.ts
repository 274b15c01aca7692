import { describe, expect, it, vi } from 'vitest';
import type { Detection, FrameDetections } from '../native/video';
import * as contrast from './contrast';
import { boxIoU, buildValidationReport } from './report';
import { suggestSegment } from './segment';
import { answer, box, horseGrid, texturedProbe } from './test-support';
import type { PrecheckWarning } from './types';

const build = (result: Parameters<typeof buildValidationReport>[0], options = {}) =>
  buildValidationReport(result, options, contrast);
const codes = (report: ReturnType<typeof build>) => report.warnings.map((w) => w.code);

describe('boxIoU', () => {
  it.each([
    { a: box(0.5, 0.5, 0.2, 0.2), b: box(0.5, 0.5, 0.2, 0.2), iou: 1 },
    { a: box(0.5, 0.5, 0.2, 0.2), b: box(0.6, 0.5, 0.2, 0.2), iou: 1 / 3 },
    { a: box(0.5, 0.5, 0.2, 0.2), b: box(0.7, 0.5, 0.2, 0.2), iou: 0 },
    { a: box(0.5, 0.5, 0, 0), b: box(0.5, 0.5, 0, 0), iou: 0 },
  ])('$a.cx against $b.cx gives $iou', ({ a, b, iou }) => {
    const toBox = (d: Detection) => ({ cx: d.cx!, cy: d.cy!, w: d.w!, h: d.h! });
    expect(boxIoU(toBox(a), toBox(b))).toBeCloseTo(iou);
  });
});

describe('buildValidationReport', () => {
  it('counts the frames by horses, distance and framing', () => {
    const frames: Partial<FrameDetections>[] = [
      {},
      { horses: [box(0.5, 0.5, 0.3, 0.2)], persons: [box(0.1, 0.5, 0.1, 0.3)] },
      { horses: [box(0.5, 0.5, 0.04, 0.03)] },
      { horses: [box(0.5, 0.5, 0.8, 0.5)] },
      { horses: [box(0.3, 0.5, 0.2, 0.2), box(0.7, 0.5, 0.2, 0.2), box(0.5, 0.2, 0.1, 0.1)] },
      { horses: [box(0.5, 0.15, 0.3, 0.3)] },
      { horses: [box(0.5, 0.85, 0.3, 0.3)] },
    ];
    const report = build(answer(7, (i) => frames[i]!, { durationMs: 2100 }));
    expect(report).toMatchObject({
      framesSampled: 7,
      durationMs: 2100,
      inferenceMsTotal: 35,
      horseFrameCounts: { none: 1, one: 5, multiple: 1 },
      maxSimultaneousHorses: 3,
      distance: { tooFar: 1, good: 4, tooClose: 1, unknown: 1 },
      clipped: { top: 1, bottom: 1 },
      framesWithPerson: 1,
      sampleDtMs: 300,
    });
    expect(report.cyRange).toBeCloseTo(0.7);
    expect(report.cxRange).toBe(0);
  });

  it('gives the start values of an answer without frames', () => {
    const report = build(answer(0, undefined, { durationMs: 4000 }));
    expect(report).toMatchObject({ framesSampled: 0, sampleDtMs: 4000, passes: [], cxRange: 0 });
    expect(report.cameraShake).toBeUndefined();
  });

  it.each([
    { name: 'covers a person in the frame', persons: () => [box(0.72, 0.5, 0.2, 0.2)], multiple: false },
    {
      name: 'covers a person two frames away',
      persons: (i: number) => (i % 3 === 0 ? [box(0.7, 0.5, 0.2, 0.2)] : []),
      multiple: false,
    },
    { name: 'covers nobody', persons: () => [], multiple: true },
  ])('discounts a second horse that $name', ({ persons, multiple }) => {
    const twoHorses = () => [box(0.3, 0.5, 0.2, 0.2), box(0.7, 0.5, 0.2, 0.2)];
    const report = build(answer(12, (i) => ({ horses: twoHorses(), persons: persons(i) })));
    expect(report.maxConsecutiveMultiHorseFrames).toBe(multiple ? 12 : 0);
    expect(codes(report).includes('multipleHorses')).toBe(multiple);
  });

  it('flags a person on the horse as mounted and one beside it as overlapping', () => {
    const horse = box(0.5, 0.5, 0.3, 0.3);
    const rider = box(0.5, 0.4, 0.1, 0.3);
    const handler = box(0.45, 0.6, 0.1, 0.3);
    const report = build(
      answer(10, (i) => ({ horses: [horse], persons: i < 4 ? [rider] : i < 7 ? [handler] : [] })),
    );
    expect(report).toMatchObject({
      maxConsecutiveMountingFrames: 4,
      mountingFramesTotal: 4,
      maxConsecutivePersonOverlapFrames: 7,
    });
  });

  // The horse spans 0.25 to 0.75 down the frame; each person is tall enough to overlap it by more
  // than 0.1, so only the height of the person's centre decides.
  it.each([
    { where: 'in the upper half of the horse', cy: 0.4, mounted: true },
    { where: 'on the top edge of the horse', cy: 0.25, mounted: true },
    { where: 'above the top edge of the horse', cy: 0.2, mounted: false },
    { where: 'level with the centre of the horse', cy: 0.5, mounted: false },
  ])('counts a person whose centre lies $where as mounted: $mounted', ({ cy, mounted }) => {
    const report = build(
      answer(1, () => ({ horses: [box(0.5, 0.5, 0.5, 0.5)], persons: [box(0.5, cy, 0.2, 0.5)] })),
    );
    expect(report.mountingFramesTotal).toBe(mounted ? 1 : 0);
  });

  it('ends the list of a mounted horse filmed by a drifting camera with the moving camera', () => {
    const horse = box(0.5, 0.5, 0.3, 0.3);
    const rider = box(0.5, 0.4, 0.1, 0.3);
    const shifts: Record<number, number> = { 6: 0, 9: 7, 15: 9, 21: 9 };
    const report = build(
      answer(
        30,
        (i) => ({
          horses: [horse],
          persons: [rider],
          motion: i in shifts ? texturedProbe([shifts[i]!, shifts[i]!, shifts[i]!], i * 333) : null,
        }),
        { durationMs: 9990 },
      ),
    );
    expect(report.warnings).toEqual([
      { severity: 'error', code: 'mountingHorseUnsupported' },
      { severity: 'error', code: 'cameraMoved' },
    ]);
    expect(report.cameraShake!.drift).toBeCloseTo(9 / 96, 2);
    expect(report.cameraShake!.fastProbes).toBe(0);
  });

  describe('camera', () => {
    const still = (timeMs: number) => texturedProbe([0, 0, 0], timeMs);
    const report = (probes: Record<number, (timeMs: number) => ReturnType<typeof texturedProbe>>) =>
      build(answer(30, (i) => ({ motion: probes[i]?.(i * 333) ?? null }), { durationMs: 9990 }));

    type ProbeAt = (timeMs: number) => ReturnType<typeof texturedProbe>;
    it.each<{ name: string; probes: Record<number, ProbeAt>; warning: PrecheckWarning | null }>([
      {
        name: 'a camera jerking back and forth is shaky',
        probes: {
          6: still,
          9: (t: number) => texturedProbe([0, 1.2, 0], t),
          12: (t: number) => texturedProbe([0, 1.2, 0], t),
          15: (t: number) => texturedProbe([0, 1.2, 0], t),
        },
        warning: { severity: 'warning', code: 'cameraShaky' },
      },
      {
        name: 'a camera turned in two probes has moved',
        probes: {
          6: still,
          9: still,
          12: (t: number) => texturedProbe([0, 3, 6], t),
          15: (t: number) => texturedProbe([3, 6, 9], t),
        },
        warning: { severity: 'error', code: 'cameraMoved' },
      },
      {
        name: 'a view that moved only near the ends has not moved',
        probes: {
          1: (t: number) => texturedProbe([9, 9, 9], t),
          6: still,
          9: still,
          12: still,
          29: (t: number) => texturedProbe([9, 9, 9], t),
        },
        warning: null,
      },
    ])('$name', ({ probes, warning }) => {
      const result = report(probes);
      expect(result.cameraShake).toBeDefined();
      expect(result.warnings.filter((w) => w.code.startsWith('camera'))).toEqual(warning ? [warning] : []);
    });

    // Each view moved by a share of the frame's 96-pixel width from the first probe's view; one far
    // view alone is no moved camera.
    const movedBy = (share: number) => (t: number) => texturedProbe([96 * share, 96 * share, 96 * share], t);
    it.each<{ drifts: number[]; probes: Parameters<typeof report>[0]; drift: number; moved: boolean }>([
      {
        drifts: [0.02, 0.09, 0.05],
        probes: { 6: still, 9: movedBy(0.02), 12: movedBy(0.09), 15: movedBy(0.05) },
        drift: 0.05,
        moved: false,
      },
      {
        drifts: [0.07, 0.09],
        probes: { 6: still, 9: movedBy(0.07), 12: movedBy(0.09), 29: still },
        drift: 0.07,
        moved: true,
      },
    ])('takes the second largest of the drifts $drifts', ({ probes, drift, moved }) => {
      const result = report(probes);
      expect(result.cameraShake!.drift).toBeCloseTo(drift, 2);
      expect(codes(result).includes('cameraMoved')).toBe(moved);
    });

    it('takes the probes near the ends into the shake', () => {
      const result = report({ 1: still, 6: still, 9: still, 29: still });
      expect(result.cameraShake).toEqual({ median: 0, p75: 0, probes: 4, drift: 0, fastProbes: 0 });
    });

    it('says nothing of the camera with three usable probes', () => {
      const result = report({ 6: still, 9: still, 12: still, 15: (t) => texturedProbe([0, 0, 0], t, 96, 8) });
      expect(result.cameraShake).toBeUndefined();
      expect(codes(result).filter((c) => c.startsWith('camera'))).toEqual([]);
    });
  });

  it('finds two passes of a horse crossing and coming back, and keeps them', () => {
    // 36 frames over 12 s: out of view, across to the right, out of view, back to the left.
    const track = (i: number) =>
      i >= 3 && i <= 15 ? 0.02 + (i - 3) * 0.08 : i >= 19 && i <= 31 ? 0.98 - (i - 19) * 0.08 : null;
    const result = build(
      answer(
        36,
        (i) => {
          const x = track(i);
          if (x === null) return {};
          const horse = box(x, 0.55, 0.2, 0.3);
          return { horses: [horse], appearance: horseGrid([120, 72, 40], [60, 130, 200]) };
        },
        { durationMs: 12000 },
      ),
    );
    expect(result.passes.map((p) => [p.direction, p.startMs, p.endMs])).toEqual([
      ['leftToRight', 1000, 5000],
      ['rightToLeft', 6333, 10333],
    ]);
    expect(result.warnings).toEqual([{ severity: 'info', code: 'bothDirectionsDetected' }]);
    expect(result.backgroundContrast).toMatchObject({
      assessableFrames: 18,
      lowContrastFrames: 0,
      issues: [],
    });
    expect(suggestSegment(result)).toEqual({ startMs: 300, endMs: 11033 });
  });

  it('tells each frame as it goes', () => {
    const onFrame = vi.fn();
    const horse = box(0.4, 0.5, 0.2, 0.2);
    build(
      answer(2, (i) => (i === 1 ? { horses: [horse] } : {}), {
        durationMs: 1000,
        videoWidth: 640,
        videoHeight: 360,
      }),
      {
        onFrame,
      },
    );
    expect(onFrame.mock.calls).toEqual([
      [
        expect.objectContaining({
          frameIndex: 0,
          totalFrames: 2,
          timeMs: 0,
          centroidX: null,
          centroidY: null,
        }),
      ],
      [
        {
          frameIndex: 1,
          totalFrames: 2,
          timeMs: 500,
          inferenceMs: 5,
          videoWidth: 640,
          videoHeight: 360,
          detections: [horse],
          persons: [],
          centroidX: 0.4,
          centroidY: 0.5,
        },
      ],
    ]);
  });

  it('passes the pass options on', () => {
    const x = [0.02, 0.1, 0.2, 0.3];
    const result = answer(4, (i) => ({ horses: [box(x[i]!, 0.5, 0.1, 0.2)] }), { durationMs: 4000 });
    expect(build(result).passes[0]!.direction).toBe('leftToRight');
    expect(build(result, { minPassTravel: 0.3 }).passes[0]!.direction).toBe('static');
    expect(build(result, { minPassFrames: 5 }).passes).toEqual([]);
  });
});
