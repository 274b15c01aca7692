import { describe, expect, it } from 'vitest';
import type { FindingSummary } from '$lib/gait/insights';
import type { Severity } from '$lib/gait/types';
import {
  buildComparisonInsights,
  combineTrends,
  compareFinding,
  type ComparedEntry,
} from './comparison-insights';
import { changeCell, changeTone, measurementChange } from './measurement-change';
import { mergeAnalysis } from './comparison-entry';
import { comparisonRoute } from './route-data';

const finding = (severity: Severity, side: 'left' | 'right' | null = null): FindingSummary => ({
  severity,
  side,
});
const LEFT_FRONT = { key: 'analysisDetails.insights.legs.leftFront' };
const RIGHT_FRONT = { key: 'analysisDetails.insights.legs.rightFront' };

describe('comparisonRoute', () => {
  it.each([
    { horse: 'h1', ids: ' a1 , ,a2,', result: { ok: true, horseId: 'h1', analysisIds: ['a1', 'a2'] } },
    { horse: '', ids: 'a1,a2', result: { ok: false, status: 404, message: 'Horse ID is required' } },
    { horse: 'h1', ids: null, result: { ok: false, status: 400, message: 'No analysis IDs provided' } },
    {
      horse: 'h1',
      ids: 'a1, ,',
      result: { ok: false, status: 400, message: 'At least 2 analysis IDs are required' },
    },
    {
      horse: 'h1',
      ids: Array.from({ length: 11 }, (_, i) => `a${i}`).join(','),
      result: { ok: false, status: 400, message: 'Maximum 10 analyses can be compared at once' },
    },
  ])('$horse / $ids', ({ horse, ids, result }) => {
    expect(comparisonRoute(horse, ids)).toEqual(result);
  });
});

describe('compareFinding', () => {
  it.each([
    { e: null, l: finding('none'), trend: 'noData', key: 'noData', severity: undefined },
    { e: finding('none'), l: finding('none'), trend: 'unchanged', key: 'stillNone', severity: undefined },
    {
      e: finding('none'),
      l: finding('severe', 'left'),
      trend: 'worsened',
      key: 'appeared',
      severity: 'severe',
    },
    {
      e: finding('moderate', 'left'),
      l: finding('none'),
      trend: 'improved',
      key: 'resolved',
      severity: undefined,
    },
    {
      e: finding('moderate', 'left'),
      l: finding('moderate', 'right'),
      trend: 'mixed',
      key: 'sideChanged',
      severity: 'moderate',
    },
    // Mild and moderate rank alike, and mild reads as "possible".
    {
      e: finding('mild', 'left'),
      l: finding('moderate', 'left'),
      trend: 'unchanged',
      key: 'unchanged',
      severity: 'moderate',
    },
    {
      e: finding('severe', 'left'),
      l: finding('mild', 'left'),
      trend: 'improved',
      key: 'decreased',
      severity: 'mild',
    },
    {
      e: finding('moderate', null),
      l: finding('severe', 'left'),
      trend: 'worsened',
      key: 'increased',
      severity: 'severe',
    },
  ] as const)('$key: $trend', ({ e, l, trend, key, severity }) => {
    const result = compareFinding('head', 'front', e, l);
    expect(result.trend).toBe(trend);
    expect(result.line.key).toBe(`compare.insights.finding.${key}`);
    expect(result.line.severity).toBe(severity);
  });

  it('names the legs and levels of both analyses', () => {
    expect(
      compareFinding('head', 'front', finding('mild', 'left'), finding('moderate', 'left')).line.params,
    ).toEqual({
      subject: { key: 'compare.insights.subjects.head' },
      level: { key: 'compare.insights.levels.moderate' },
      leg: LEFT_FRONT,
    });
    expect(
      compareFinding('head', 'front', finding('moderate', 'left'), finding('severe', 'right')).line.params,
    ).toEqual({
      subject: { key: 'compare.insights.subjects.head' },
      previousLeg: LEFT_FRONT,
      leg: RIGHT_FRONT,
      level: { key: 'compare.insights.grades.severe' },
    });
    // Without a side, the pair is named.
    expect(
      compareFinding('pelvis', 'hind', finding('severe'), finding('moderate')).line.params,
    ).toMatchObject({
      leg: { key: 'compare.insights.pairLegs.hind' },
      from: { key: 'compare.insights.grades.severe' },
      to: { key: 'compare.insights.grades.moderate' },
    });
  });
});

it.each([
  { trends: [], result: 'noData' },
  { trends: ['noData', 'noData'], result: 'noData' },
  { trends: ['noData', 'improved'], result: 'improved' },
  { trends: ['improved', 'worsened'], result: 'mixed' },
  { trends: ['unchanged', 'mixed'], result: 'mixed' },
  { trends: ['unchanged', 'worsened'], result: 'worsened' },
  { trends: ['unchanged', 'unchanged'], result: 'unchanged' },
] as const)('combineTrends $trends', ({ trends, result }) => {
  expect(combineTrends(trends)).toBe(result);
});

describe('buildComparisonInsights', () => {
  const entry = (
    date: string,
    severity: Severity,
    front: FindingSummary,
    extra: Partial<ComparedEntry> = {},
  ): ComparedEntry => ({
    date,
    insights: {
      summary: { severity, areas: [], nextSteps: [], notes: [] },
      findings: { head: { front, hind: finding('none') }, reach: { front: finding('none'), hind: null } },
    },
    hasWarning: false,
    lowQuality: false,
    ...extra,
  });
  const texts = { name: '  ', fullDate: (e: ComparedEntry) => e.date.slice(0, 10) };

  it('a finding that moved to the other front leg is mixed, with the side-changed note', () => {
    const earlier = entry('2026-03-01T10:00:00Z', 'moderate', finding('moderate', 'left'));
    const later = entry('2026-03-20T10:00:00Z', 'moderate', finding('moderate', 'right'));
    const result = buildComparisonInsights(earlier, later, [earlier, later], texts);
    expect(result.trend).toBe('mixed');
    expect(result.areas.map((area) => area.trend)).toEqual(['mixed', 'unchanged']);
    expect(result.headline).toEqual({
      key: 'compare.insights.headline.mixed',
      params: { name: { key: 'analysisDetails.insights.yourHorse' }, date: '2026-03-01' },
    });
    expect(result.notes.map((note) => note.key)).toEqual(['compare.insights.notes.sideChanged']);
    expect(result.period).toBeNull();
    expect(result.nextStep.key).toBe('analysisDetails.insights.nextSteps.rescan');
  });

  it('analyses three hours apart get the same-day note; a warning the less-reliable one', () => {
    const earlier = entry('2026-03-01T08:00:00Z', 'none', finding('none'), { hasWarning: true });
    const later = entry('2026-03-01T11:00:00Z', 'none', finding('none'));
    const result = buildComparisonInsights(earlier, later, [earlier, later], { ...texts, name: 'Aurora' });
    expect(result.notes.map((note) => note.key)).toEqual([
      'compare.insights.notes.sameDay',
      'compare.insights.notes.lessReliable',
    ]);
    expect(result.nextStep.key).toBe('compare.insights.nextSteps.monitor');
  });

  it('over three analyses, the period line and the next step follow the first and last', () => {
    const first = entry('2026-01-01T10:00:00Z', 'severe', finding('severe', 'left'));
    const middle = entry('2026-02-01T10:00:00Z', 'severe', finding('severe', 'left'));
    const last = entry('2026-03-01T10:00:00Z', 'mild', finding('mild', 'left'));
    const result = buildComparisonInsights(middle, last, [first, middle, last], { ...texts, name: 'Aurora' });
    expect(result.trend).toBe('improved');
    expect(result.period).toEqual({
      key: 'compare.insights.period.improved',
      params: {
        count: 3,
        date: '2026-01-01',
        from: { key: 'compare.insights.overall.severe' },
        to: { key: 'compare.insights.overall.mild' },
      },
    });
    expect(result.nextStep.key).toBe('compare.insights.nextSteps.confirm');
    const worse = buildComparisonInsights(last, middle, [last, middle], { ...texts, name: 'Aurora' });
    expect(worse.nextStep).toEqual({ key: 'compare.insights.nextSteps.vet', params: { name: 'Aurora' } });
  });
});

describe('measurementChange', () => {
  it.each([
    { earlier: 3.0, later: 1.5, significant: true, cell: { mark: '↓', amount: '1.5°' }, tone: 'good' },
    { earlier: 3.0, later: 2.5, significant: false, cell: { mark: '≈', amount: '' }, tone: 'muted' },
    { earlier: 2.0, later: 2.0, significant: false, cell: { mark: '≈', amount: '' }, tone: 'muted' },
    { earlier: 2.0, later: 4.5, significant: true, cell: { mark: '↑', amount: '2.5°' }, tone: 'bad' },
  ])('$earlier° → $later°', ({ earlier, later, significant, cell, tone }) => {
    const change = measurementChange(earlier, later, '°')!;
    expect(change.significant).toBe(significant);
    expect(changeCell(change, 1, '°')).toEqual(cell);
    expect(changeTone(change, true)).toBe(tone);
  });

  it('a threshold of 0 marks every non-zero change, but no change stays "≈"', () => {
    expect(measurementChange(12.34, 12.35, '°', 0)?.significant).toBe(true);
    expect(measurementChange(12.34, 12.34, '°', 0)?.significant).toBe(false);
    expect(measurementChange(5, 6, null)?.significant).toBe(true);
    expect(measurementChange(5, 5, null)?.significant).toBe(false);
  });

  it('percent rows need 2 points, missing values give no change, and a frame-rate change is muted', () => {
    expect(measurementChange(10, 11.5, '%')?.significant).toBe(false);
    expect(measurementChange(10, 12, '%')?.significant).toBe(true);
    expect(measurementChange(null, 12, '%')).toBeNull();
    const fps = measurementChange(30, 60, null)!;
    expect(changeCell(fps, 0, null)).toEqual({ mark: '↑', amount: '30' });
    expect(changeTone(fps, false)).toBe('muted');
  });
});

describe('mergeAnalysis', () => {
  it('lays the record over the result, but date, direction and gait always come from the record', () => {
    const record = { createdAt: '2026-03-01T10:00:00Z', gait: undefined, status: null, surface: 'soft' };
    const result = {
      createdAt: 'old',
      gait: 'walk',
      direction: 'right_to_left',
      status: 'warning',
      analysisWarning: 'few steps',
      surface: 'hard',
      fps: 60,
    };
    expect(mergeAnalysis(record, result)).toEqual({
      createdAt: '2026-03-01T10:00:00Z',
      gait: undefined,
      direction: undefined,
      status: 'warning',
      analysisWarning: 'few steps',
      surface: 'soft',
      fps: 60,
    });
    expect(mergeAnalysis({ status: 'completed' }, null)).toMatchObject({ status: 'completed' });
  });
});
