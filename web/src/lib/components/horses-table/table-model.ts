// The horses table's rows: the name search, the sorting a header click cycles through, and the
// pages of five.

import type { Horse } from '$lib/services/horses';
import { nextSortEntry, type SortEntry } from '$lib/utils/table-state';

export const PAGE_SIZE = 5;
export const DEFAULT_SORT: SortEntry = { id: 'createdAt', desc: true };
export const SORTABLE_COLUMNS = ['name', 'age', 'gender', 'breed', 'color', 'administratorName', 'createdAt'];

/**
 * The sorting after a click on a column's header. An empty list is the default order, newest
 * first; a column not sorted by the user (the default's own one included) becomes ascending,
 * ascending becomes descending, and descending returns to the default.
 */
export function nextSorting(sorting: readonly SortEntry[], columnId: string): SortEntry[] {
  const next = nextSortEntry(sorting[0], columnId);
  return next ? [next] : [];
}

/** The creation time in milliseconds; a missing or unreadable date counts as the Unix epoch. */
export function createdTime(horse: Horse): number {
  const text = horse.createdAt;
  if (!text) return 0;
  // A time without a zone designator is UTC.
  const time = Date.parse(/[zZ]|[+-]\d\d:?\d\d$/.test(text) || text.length <= 10 ? text : `${text}Z`);
  return Number.isNaN(time) ? 0 : time;
}

const textOf = (value: unknown): string => (typeof value === 'string' ? value.toLowerCase() : '');

function compare(a: Horse, b: Horse, id: string): number {
  if (id === 'createdAt') return createdTime(a) - createdTime(b);
  if (id === 'age') return (a.age ?? -Infinity) - (b.age ?? -Infinity);
  return textOf(a[id]).localeCompare(textOf(b[id]));
}

/** The horses whose name holds the search text, ignoring case, in the chosen order. */
export function visibleHorses(
  horses: readonly Horse[],
  search: string,
  sorting: readonly SortEntry[],
): Horse[] {
  const needle = search.toLowerCase();
  const sort = sorting[0] ?? DEFAULT_SORT;
  const direction = sort.desc ? -1 : 1;
  return horses
    .filter((horse) => (horse.name ?? '').toLowerCase().includes(needle))
    .map((horse, index) => ({ horse, index }))
    .sort((a, b) => direction * compare(a.horse, b.horse, sort.id) || a.index - b.index)
    .map(({ horse }) => horse);
}

export const pageCount = (rows: number): number => Math.max(1, Math.ceil(rows / PAGE_SIZE));

/** The page index kept within the pages there are: the last one when they shrank below it. */
export const clampPage = (pageIndex: number, rows: number): number =>
  Math.min(Math.max(0, pageIndex), pageCount(rows) - 1);
