import { describe, expect, it } from 'vitest';
import type { Analysis } from '$lib/services/analysis';
import {
  isSelectable,
  NeedMoreGate,
  nextSorting,
  pagePressNeed,
  pagerRowCount,
  pagingStep,
  rowOffers,
  rowTarget,
  tableQuery,
  visibleAnalyses,
} from './table-model';

const analysis = (analysisId: string, fields: Partial<Analysis> = {}): Analysis => ({
  analysisId,
  horseId: 'h1',
  horseName: 'Brisko',
  status: 'completed',
  gait: 'trot',
  createdAt: '2025-01-01T10:00:00Z',
  ...fields,
});
const ids = (list: Analysis[]) => list.map((a) => a.analysisId);
const local = { serverQuery: false, locale: 'en-US' };

describe('sorting', () => {
  it.each([
    { from: [], column: 'createdAt', to: [{ id: 'createdAt', desc: true }] },
    { from: [{ id: 'gait', desc: false }], column: 'createdAt', to: [{ id: 'createdAt', desc: false }] },
    { from: [{ id: 'createdAt', desc: false }], column: 'createdAt', to: [{ id: 'createdAt', desc: true }] },
    { from: [], column: 'gait', to: [{ id: 'gait', desc: false }] },
    { from: [{ id: 'gait', desc: false }], column: 'gait', to: [{ id: 'gait', desc: true }] },
    { from: [{ id: 'gait', desc: true }], column: 'gait', to: [{ id: 'createdAt', desc: true }] },
    { from: [{ id: 'gait', desc: true }], column: 'actions', to: [{ id: 'gait', desc: true }] },
  ])('$column pressed after $from', ({ from, column, to }) => {
    expect(nextSorting(from, column)).toEqual(to);
  });

  it('orders locally by the column, keeping the given order for ties and for the horse', () => {
    const list = [
      analysis('a', { videoLength: 3, analysisQualityScore: 40 }),
      analysis('b', { videoLength: 1, qualityScores: { analysisQuality: { score: 90, label: 'good' } } }),
      analysis('c', { videoLength: 3 }),
    ];
    expect(ids(visibleAnalyses(list, '', [{ id: 'videoLength', desc: false }], local))).toEqual([
      'b',
      'a',
      'c',
    ]);
    expect(ids(visibleAnalyses(list, '', [{ id: 'quality', desc: true }], local))).toEqual(['b', 'a', 'c']);
    expect(ids(visibleAnalyses(list, '', [{ id: 'horse', desc: true }], local))).toEqual(['a', 'b', 'c']);
  });
});

describe('the query handed to the host', () => {
  it.each([
    { search: '', sorting: [], query: { sortBy: 'createdAt', sortDirection: 'desc' } },
    {
      search: '  Bri ',
      sorting: [{ id: 'horse', desc: false }],
      query: { search: 'Bri', sortBy: 'horseName', sortDirection: 'asc' },
    },
    {
      search: 'x'.repeat(120),
      sorting: [{ id: 'quality', desc: true }],
      query: { search: 'x'.repeat(100), sortBy: 'quality', sortDirection: 'desc' },
    },
  ])('search "$search" sorted by $sorting', ({ search, sorting, query }) => {
    expect(tableQuery(search, sorting)).toEqual(query);
  });
});

describe('local search', () => {
  const list = [
    analysis('a', { horseName: 'Aurora', note: 'left fore' }),
    analysis('b', { status: 'pending' }),
    analysis('c', { createdAt: '2024-06-03T08:00:00Z', steps: { lf: 0, rf: 3 } }),
  ];
  it.each([
    ['LEFT', ['a']],
    ['pending', ['b']],
    // The display status is searched too: too few steps on one side make the analysis failed.
    ['failed', ['c']],
    ['Jun 3, 2024', ['c']],
    ['brisko', ['b', 'c']],
  ])('"%s" finds %j', (search, found) => {
    expect(ids(visibleAnalyses(list, search, [], local))).toEqual(found);
  });

  it('leaves the rows to the server when it applies the query', () => {
    expect(ids(visibleAnalyses(list, 'zzz', [], { ...local, serverQuery: true }))).toEqual(['a', 'b', 'c']);
  });
});

describe('paging', () => {
  it('eleven analyses make three pages; the last one emptied moves the table to page 2', () => {
    expect(pagerRowCount(11, false, false, 0)).toBe(11);
    expect(pagingStep(2, 11, false, false)).toBeNull();
    expect(pagingStep(2, 10, false, false)).toEqual({ kind: 'move', pageIndex: 1 });
  });

  it('page 10 of 120 with 50 held asks once for 55 rows', () => {
    expect(pagerRowCount(50, true, true, 120)).toBe(120);
    // Page 10 still holds rows 46 to 50, so only the press looks one page ahead.
    expect(pagingStep(9, 50, true, false)).toBeNull();
    expect(pagingStep(10, 50, true, false)).toEqual({ kind: 'need', wanted: 60 });
    expect(pagePressNeed(10, 50, true, false)).toBe(55);
    const gate = new NeedMoreGate();
    expect([gate.admit(50, 55), gate.admit(50, 55), gate.admit(55, 55)]).toEqual([true, false, true]);
  });

  it.each([
    { page: 3, rows: 50, hasMore: true, extending: false, need: null },
    { page: 9, rows: 50, hasMore: true, extending: false, need: 50 },
    { page: 9, rows: 50, hasMore: true, extending: true, need: null },
    { page: 10, rows: 50, hasMore: false, extending: false, need: null },
  ])('pressing page $page with $rows held asks for $need', ({ page, rows, hasMore, extending, need }) => {
    expect(pagePressNeed(page, rows, hasMore, extending)).toBe(need);
  });

  it('asks nothing while loading', () => {
    expect(pagingStep(9, 50, true, true)).toBeNull();
  });
});

describe('rows', () => {
  it('compare locks fade other horses and gaits but never a selected row', () => {
    const locks = { selected: new Set(['a']), lockedHorseId: 'h1', lockedGait: 'trot' };
    expect(isSelectable(analysis('a', { gait: 'walk' }), locks)).toBe(true);
    expect(isSelectable(analysis('b'), locks)).toBe(true);
    expect(isSelectable(analysis('c', { gait: 'walk' }), locks)).toBe(false);
    expect(isSelectable(analysis('d', { horseId: 'h2' }), locks)).toBe(false);
  });

  it.each([
    [{ status: 'completed' }, 'result'],
    [{ status: 'pending' }, 'unsent'],
    [{ status: 'in_queue' }, 'processing'],
    [{ status: 'failed' }, 'result'],
  ] as const)('a row %j leads to %s', (fields, target) => {
    expect(rowTarget(analysis('a', fields))).toBe(target);
  });

  it.each([
    { fields: {}, sharedHorse: false, offers: { share: true, delete: true } },
    { fields: { horseId: 'shared' }, sharedHorse: false, offers: { share: false, delete: true } },
    {
      fields: { status: 'failed', canDelete: false },
      sharedHorse: false,
      offers: { share: false, delete: false },
    },
    { fields: { status: 'warning' }, sharedHorse: true, offers: { share: false, delete: false } },
    { fields: { canDelete: true }, sharedHorse: true, offers: { share: false, delete: true } },
  ])('offers for $fields in a shared horse $sharedHorse', ({ fields, sharedHorse, offers }) => {
    expect(rowOffers(analysis('a', fields), { sharedHorse, ownHorseIds: new Set(['h1']) })).toEqual(offers);
  });
});
