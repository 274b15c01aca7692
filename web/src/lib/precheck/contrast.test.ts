import { describe, expect, it, vi } from 'vitest';
import type { Rgb } from '../native/video';
import { assessAppearance, contrastSettings, summarizeContrast, type TimedAssessment } from './contrast';
import { deltaE, rgbToLab } from './lab-colour';
import { grid, horseGrid } from './test-support';

// The conversion passes through unless a test gives cells that stand for L*a*b* values directly.
vi.mock('./lab-colour', async (actual) => {
  const module = await actual<typeof import('./lab-colour')>();
  return { ...module, rgbToLab: vi.fn(module.rgbToLab) };
});

const bay: Rgb = [120, 72, 40];
const sidebox = { cx: 0.5, cy: 0.5, w: 0.3, h: 0.3 };

describe('colour conversion', () => {
  it.each([
    { rgb: [255, 255, 255] as Rgb, lab: [100, 0, 0] },
    { rgb: [0, 0, 0] as Rgb, lab: [0, 0, 0] },
    { rgb: [255, 0, 0] as Rgb, lab: [53.24, 80.09, 67.2] },
    { rgb: [119, 119, 119] as Rgb, lab: [50.03, 0, 0] },
  ])('converts $rgb', ({ rgb, lab }) => {
    rgbToLab(...rgb).forEach((value, i) => expect(value).toBeCloseTo(lab[i]!, 1));
  });

  it('measures the 1976 difference', () => {
    expect(deltaE([50, 0, 0], [53, 4, 0])).toBe(5);
  });
});

describe('assessAppearance', () => {
  const cells = horseGrid(bay, [40, 90, 40]).cells;

  it.each([
    { name: 'a grid of 479 cells', grid: { ...horseGrid(bay, bay), cells: cells.slice(1) } },
    {
      name: 'a cell out of range',
      grid: { ...horseGrid(bay, bay), cells: [[256, 0, 0] as Rgb, ...cells.slice(1)] },
    },
    { name: 'another grid version', grid: { ...horseGrid(bay, bay), version: 'appearance-grid-v1' } },
    { name: 'no grid', grid: null },
  ])('knows nothing of $name', ({ grid }) => {
    expect(assessAppearance(grid, sidebox)).toEqual({ status: 'unknown', version: 'appearance-grid-v2' });
  });

  it('knows nothing without a box', () => {
    expect(assessAppearance(horseGrid(bay, bay), null)).toEqual({
      status: 'unknown',
      version: 'appearance-grid-v2',
    });
  });

  it.each([
    { name: 'a box reaching past the right margin', box: { cx: 0.5, cy: 0.5, w: 0.97, h: 0.5 } },
    { name: 'a box narrower than the smallest span', box: { cx: 0.5, cy: 0.5, w: 0.07, h: 0.5 } },
    { name: 'a box with a value that is not finite', box: { cx: NaN, cy: 0.5, w: 0.3, h: 0.3 } },
    {
      name: 'a box that is no side view in a 4:3 frame',
      box: { cx: 0.5, cy: 0.5, w: 0.2, h: 0.3 },
      aspect: 4 / 3,
    },
  ])('measures only the lightness of $name', ({ box, aspect }) => {
    const result = assessAppearance(horseGrid(bay, bay), box, aspect);
    expect(result.status).toBe('unknown');
    expect(result.lightness).toBeCloseTo(rgbToLab(...bay)[0]);
    expect(result.regions).toBeUndefined();
  });

  it('takes a box 0.2 wide and 0.3 high in a 16:9 frame as a side view', () => {
    expect(assessAppearance(horseGrid(bay, bay), { cx: 0.5, cy: 0.5, w: 0.2, h: 0.3 }, 16 / 9).status).toBe(
      'low_contrast',
    );
  });

  it.each([
    {
      name: 'a coat like its background',
      background: [128, 80, 50] as Rgb,
      status: 'low_contrast',
      sidesMatch: true,
    },
    {
      name: 'a coat unlike its background',
      background: [60, 130, 200] as Rgb,
      status: 'clear',
      sidesMatch: false,
    },
  ])('judges $name', ({ background, status, sidesMatch }) => {
    const result = assessAppearance(horseGrid(bay, background), sidebox);
    expect(result).toMatchObject({ status, sidesMatch, coatCoherence: 1 });
    expect(Object.keys(result.regions!)).toEqual([
      'aboveBack',
      'betweenLegs',
      'leftBody',
      'rightBody',
      'leftLegs',
      'rightLegs',
    ]);
  });

  it('needs the colour above the back as well as beside the body', () => {
    const besideOnly = grid((x, y) => (y < 0 ? [60, 130, 200] : bay));
    expect(assessAppearance(besideOnly, sidebox)).toMatchObject({ status: 'clear', sidesMatch: true });
  });

  it('leaves out regions with too few cells', () => {
    const noRightSide = grid((x) => (x > 1 ? null : bay));
    const { regions, status } = assessAppearance(noRightSide, sidebox);
    expect(regions).toMatchObject({ rightBody: null, rightLegs: null, leftBody: 1 });
    expect(status).toBe('low_contrast');
  });

  it.each([
    {
      name: 'a background 18 from the coat colour is alike',
      coat: [50, 50],
      background: 68,
      status: 'low_contrast',
    },
    {
      name: 'a background 18.1 from the coat colour is not',
      coat: [50, 50],
      background: 68.1,
      status: 'clear',
    },
    {
      name: 'coat cells 18 from their median are coherent',
      coat: [50, 86],
      background: 68,
      status: 'low_contrast',
    },
  ])('$name', ({ coat, background, status }) => {
    // Cells stand for their L*a*b* values, so that colours lie exactly 18 apart.
    vi.mocked(rgbToLab).mockImplementation((l, a, b) => [l, a, b]);
    let next = 0;
    const cells = grid((x, y) => {
      const [left, top, right, bottom] = contrastSettings.regions.coat;
      return x >= left && x <= right && y >= top && y <= bottom
        ? [coat[next++ % 2]!, 0, 0]
        : [background, 0, 0];
    });
    expect(assessAppearance(cells, sidebox)).toMatchObject({ status, coatCoherence: 1 });
  });

  // Eight coat cells: greys near one colour, and saturated colours far from it.
  const coatOf = (colours: Rgb[]) => {
    let next = 0;
    return grid((x, y) => {
      const [left, top, right, bottom] = contrastSettings.regions.coat;
      if (x < left || x > right || y < top || y > bottom) return bay;
      return colours[next++] ?? null;
    });
  };
  const grey: Rgb = [119, 119, 119];
  const far: Rgb[] = [
    [255, 0, 0],
    [0, 255, 0],
    [0, 0, 255],
    [255, 255, 0],
  ];

  it.each([
    {
      name: '5 of 8 coat cells alike pass',
      colours: [grey, grey, grey, grey, grey, ...far.slice(0, 3)],
      coherence: 0.625,
    },
    { name: '4 of 8 coat cells alike stop', colours: [grey, grey, grey, grey, ...far], coherence: 0.5 },
  ])('$name', ({ colours, coherence }) => {
    const result = assessAppearance(coatOf(colours), sidebox);
    expect(result.coatCoherence).toBe(coherence);
    expect(result.status).toBe(coherence >= 0.6 ? 'clear' : 'unknown');
  });
});

describe('summarizeContrast', () => {
  const third = 1 / 3;
  const at = (
    i: number,
    status: TimedAssessment['status'],
    extra: Partial<TimedAssessment> = {},
  ): TimedAssessment => ({
    status,
    version: 'appearance-grid-v2',
    seconds: i * third,
    ...extra,
  });

  it('finds a sustained stretch of low contrast when 7 judged frames fill the window', () => {
    const frames = [at(0, 'clear'), ...[1, 2, 3, 4, 5, 6].map((i) => at(i, 'low_contrast'))];
    const summary = summarizeContrast(frames, third);
    expect(summary.intervals).toHaveLength(1);
    expect(summary.intervals[0]!.startSeconds).toBeCloseTo(third);
    expect(summary.intervals[0]!.endSeconds).toBeCloseTo(7 * third);
    expect(summary.issues).toEqual([
      { code: 'backgroundLowContrast', severity: 'error', causeEstablished: false },
    ]);
    expect(summary).toMatchObject({ assessableFrames: 7, unknownFrames: 0, lowContrastFrames: 6 });
    expect(summary.lowContrastFraction).toBeCloseTo(6 / 7);
  });

  it('finds none when only 6 judged frames fall in the window', () => {
    const frames = [at(0, 'clear'), ...[1, 2, 3, 4, 5].map((i) => at(i, 'low_contrast')), at(6, 'unknown')];
    expect(summarizeContrast(frames, third)).toMatchObject({ intervals: [], issues: [] });
  });

  it('merges overlapping windows into one interval', () => {
    const frames = Array.from({ length: 15 }, (_, i) => at(i, 'low_contrast'));
    const { intervals } = summarizeContrast(frames, third);
    expect(intervals).toHaveLength(1);
    expect(intervals[0]!.startSeconds).toBe(0);
    expect(intervals[0]!.endSeconds).toBeCloseTo(15 * third);
  });

  it('warns only when just the sides match the coat', () => {
    const frames = Array.from({ length: 9 }, (_, i) => at(i, 'clear', { sidesMatch: true }));
    const summary = summarizeContrast(frames, third);
    expect(summary.issues).toEqual([
      { code: 'backgroundLowContrast', severity: 'warning', causeEstablished: false },
    ]);
    expect(summary.sideMatchFrames).toBe(9);
  });

  it('needs six judged frames for an issue', () => {
    const frames = Array.from({ length: 5 }, (_, i) => at(i, 'low_contrast'));
    expect(summarizeContrast(frames, 0.5).issues).toEqual([]);
  });

  it.each([
    { lightness: [10, 12, 20, 30, 40, 50], median: 25, dark: false },
    { lightness: [10, 12, 20, 24, 40, 50], median: 22, dark: true },
    { lightness: [10, 12, 20, 24, 40], median: 20, dark: false },
    { lightness: [10.04, 10.05, 10.06, 40, 41, 42], median: 25.03, dark: false },
  ])('takes the median lightness of $lightness', ({ lightness, median, dark }) => {
    const frames = lightness.map((value, i) => at(i, 'unknown', { lightness: value }));
    const summary = summarizeContrast(frames, third);
    expect(summary.lightness).toBe(Math.round(median * 10) / 10);
    expect(summary.lightFrames).toBe(lightness.length);
    expect(summary.issues.map((issue) => issue.code)).toEqual(dark ? ['videoTooDark'] : []);
  });

  it('has no lightness without frames', () => {
    expect(summarizeContrast([], third)).toMatchObject({
      lightness: null,
      lowContrastFraction: 0,
      issues: [],
    });
  });
});

describe('contrastSettings', () => {
  it('keeps the settings the thresholds were tuned with', () => {
    expect(contrastSettings).toEqual({
      version: 'appearance-grid-v2',
      grid: { cols: 24, rows: 20, extent: [-0.25, -0.12, 1.25, 1.05] },
      minimumBoxSpan: 0.08,
      edgeMargin: 0.02,
      minimumSideViewAspect: 1.15,
      deltaE: 18,
      minimumCoatCoherence: 0.6,
      minimumRegionSamples: 6,
      regions: {
        coat: [0.35, 0.25, 0.65, 0.5],
        aboveBack: [0.3, -0.12, 0.7, -0.02],
        betweenLegs: [0.38, 0.7, 0.62, 0.97],
        leftBody: [-0.24, 0.15, -0.04, 0.55],
        rightBody: [1.04, 0.15, 1.24, 0.55],
        leftLegs: [-0.24, 0.55, -0.04, 0.97],
        rightLegs: [1.04, 0.55, 1.24, 0.97],
      },
      lowContrast: { aboveBack: 0.7, bodySide: 0.7 },
      sideContrast: { bodySide: 0.9 },
      minimumAssessableFrames: 6,
      sustained: { windowSeconds: 3, minimumLowShare: 0.8, minimumJudgedShare: 0.7 },
      code: 'backgroundLowContrast',
      darkness: { percentile: 90, maximumLightness: 25, code: 'videoTooDark' },
    });
    expect(Object.keys(contrastSettings.regions)).toEqual([
      'coat',
      'aboveBack',
      'betweenLegs',
      'leftBody',
      'rightBody',
      'leftLegs',
      'rightLegs',
    ]);
  });
});
