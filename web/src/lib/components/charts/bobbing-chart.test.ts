import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  bobbingRows,
  CROUP_BOBBING_CHART,
  HEAD_BOBBING_CHART,
  passIndexOf,
  valueDomain,
  type BobbingInput,
} from './bobbing-chart';

const track = (ys: (number | null)[]) => ys.map((y) => (y === null ? null : { x: 1, y }));
const column = (rows: { [key: string]: number | undefined }[], key: string) => rows.map((row) => row[key]);

afterEach(() => vi.restoreAllMocks());

describe('bobbing chart rows', () => {
  it('shifts precomputed rows by the pass offset and leaves the positions alone', () => {
    const stored = Array.from({ length: 60 }, (_, frame) => ({ frame, head: frame % 7 }));
    const analysis: BobbingInput = {
      passes: [
        { startFrame: 0, endFrame: 59 },
        { startFrame: 80, endFrame: 139 },
      ],
      chartData: { '1': { headBobbingY: stored } },
      stabilizedBodyPartsData: { head: track([1, 2, 3]) },
    };
    const { rows, fallback } = bobbingRows(
      analysis,
      HEAD_BOBBING_CHART,
      { startFrame: 80, endFrame: 139 },
      60,
    );
    expect(rows.map((row) => row.frame)).toEqual(Array.from({ length: 60 }, (_, i) => i + 60));
    expect(rows[8]?.head).toBe(1);
    expect(fallback).toEqual([0, 100]);
  });

  it('scales positions over the pass and counts a frame from a likelihood of 0.3', () => {
    const analysis: BobbingInput = {
      stabilizedBodyPartsData: {
        head: track([0, 10, 20, 30, 40]),
        leftfrontfoot: track([5, 5, 5, 5, 5]),
      },
      bodyPartLikelihoods: { head: [1, 0.29, 0.3] },
    };
    const { rows } = bobbingRows(analysis, HEAD_BOBBING_CHART, { startFrame: 1, endFrame: 9 }, 100);
    expect(rows.map((row) => row.frame)).toEqual([100, 101, 102, 103]);
    // Frame 1 is ruled out (0.29); frame 2 counts (0.3); frames past the list count as likely.
    expect(column(rows, 'head')).toEqual([undefined, ((20 - 5) / 35) * 100, ((30 - 5) / 35) * 100, 100]);
    // A foot that never moves keeps every value: it has no flat end to remove.
    expect(column(rows, 'leftfrontfoot')).toEqual([0, 0, 0, 0]);
  });

  it('gives 50 to every usable point when all positions are level', () => {
    const analysis: BobbingInput = { stabilizedBodyPartsData: { croup: track([7, 7, null, 7]) } };
    expect(column(bobbingRows(analysis, CROUP_BOBBING_CHART, null).rows, 'croup')).toEqual([
      50,
      50,
      undefined,
      50,
    ]);
  });

  it('removes the flat ends of a series and the rows left without values', () => {
    const analysis: BobbingInput = {
      stabilizedBodyPartsData: { head: track([3, 3, 3, 3, 3, 5, 4, 6, 6, 6]) },
    };
    const { rows } = bobbingRows(analysis, HEAD_BOBBING_CHART, null);
    // The first change lies between the fifth and sixth frame, the last between the seventh and eighth.
    expect(rows.map((row) => row.frame)).toEqual([4, 5, 6, 7]);
    expect(column(rows, 'head').map((v) => v?.toFixed(2))).toEqual(['0.00', '66.67', '33.33', '100.00']);
  });

  it.each([
    ['no positions at all', {}, 'No body parts data available for chart'],
    [
      'none of its parts',
      { stabilizedBodyPartsData: { croup: track([1]) } },
      'No head or front feet data available',
    ],
  ])('stays empty with %s', (_, analysis: BobbingInput, message) => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    expect(bobbingRows(analysis, HEAD_BOBBING_CHART, null)).toEqual({ rows: [], fallback: null });
    expect(warn).toHaveBeenCalledWith(message);
  });

  it('stays empty and says so when the data cannot be read', () => {
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    const analysis = {
      stabilizedBodyPartsData: {
        croup: new Proxy([], {
          get: () => {
            throw new Error('bad');
          },
        }),
      },
    };
    expect(bobbingRows(analysis, CROUP_BOBBING_CHART, null).rows).toEqual([]);
    expect(error).toHaveBeenCalledWith('Error processing croup chart data:', expect.any(Error));
  });
});

describe('pass index and value axis', () => {
  const passes = [
    { startFrame: 0, endFrame: 50 },
    { startFrame: 60, endFrame: 99 },
  ];
  it.each([
    [{ startFrame: 60, endFrame: 99 }, passes, 1],
    [{ startFrame: 60, endFrame: 98 }, passes, 0],
    [{ startFrame: 60, endFrame: 99 }, null, 0],
    [null, passes, 0],
  ])('finds pass %j among %j at %i', (pass, list, index) => {
    expect(passIndexOf(list, pass)).toBe(index);
  });

  const rows = [
    { frame: 0, head: 10, croup: 0 },
    { frame: 1, head: 30, croup: 90 },
  ];
  it.each([
    [['head'], [8, 32]],
    [
      ['head', 'croup'],
      [-9, 99],
    ],
    [[], [0, 100]],
  ])('shows %j over %j', (shown, domain) => {
    const [low, high] = valueDomain(rows, new Set(shown), [0, 100]) ?? [];
    expect([low, high].map((v) => Math.round((v ?? NaN) * 1e6) / 1e6)).toEqual(domain);
  });
});
