import { describe, expect, it } from 'vitest';
import type { Horse } from '$lib/services/horses';
import { clampPage, createdTime, nextSorting, pageCount, visibleHorses } from './table-model';

const horse = (horseId: string, name: string, createdAt?: string, age?: number): Horse => ({
  horseId,
  name,
  createdAt,
  age,
});
const horses = [
  horse('a', 'Bella', '2024-01-01T10:00:00', 7),
  horse('b', 'aurora', '2025-03-01T10:00:00Z', 12),
  horse('c', 'Comet', undefined, 3),
  horse('d', 'Bianca', 'not a date'),
];
const names = (list: Horse[]) => list.map((h) => h.name);

describe('sorting', () => {
  it('a header clicked three times sorts ascending, descending, then newest first', () => {
    const first = nextSorting([], 'name');
    const second = nextSorting(first, 'name');
    const third = nextSorting(second, 'name');
    expect([first, second, third]).toEqual([[{ id: 'name', desc: false }], [{ id: 'name', desc: true }], []]);
    expect(names(visibleHorses(horses, '', first))).toEqual(['aurora', 'Bella', 'Bianca', 'Comet']);
    expect(names(visibleHorses(horses, '', third))).toEqual(['aurora', 'Bella', 'Comet', 'Bianca']);
  });

  it('the creation date of the default order can still be sorted oldest first', () => {
    expect(nextSorting([], 'createdAt')).toEqual([{ id: 'createdAt', desc: false }]);
    expect(nextSorting([{ id: 'name', desc: true }], 'age')).toEqual([{ id: 'age', desc: false }]);
  });

  it.each([
    ['2024-01-01T00:00:00', Date.UTC(2024, 0, 1)],
    ['2024-01-01T01:00:00+01:00', Date.UTC(2024, 0, 1)],
    ['garbage', 0],
    [undefined, 0],
  ])('creation time of %j', (createdAt, time) => {
    expect(createdTime({ horseId: 'x', createdAt })).toBe(time);
  });
});

describe('search and pages', () => {
  it('the search matches part of the name in any case', () => {
    expect(names(visibleHorses(horses, 'BI', []))).toEqual(['Bianca']);
    expect(visibleHorses(horses, 'zz', [])).toEqual([]);
  });

  it.each([
    [1, 6, 1, 2],
    [1, 5, 0, 1],
    [3, 0, 0, 1],
    [0, 11, 0, 3],
  ])('page %i with %i rows becomes %i of %i', (page, rows, clamped, pages) => {
    expect([clampPage(page, rows), pageCount(rows)]).toEqual([clamped, pages]);
  });
});
