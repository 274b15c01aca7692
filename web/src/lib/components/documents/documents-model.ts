// The files table without its markup: the day of a document, the search, the sorting and the
// three-click sort cycle.

import type { TranslateFn } from '$lib/i18n';
import { documentDay, type HorseDocument } from '$lib/services/documents';
import { nextSortEntry, type SortEntry } from '$lib/utils/table-state';

export const PAGE_SIZE = 10;
export const SEARCH_LIMIT = 100;
export const DEFAULT_SORT: SortEntry = { id: 'date', desc: true };

/** A document's day as a calendar date in the locale; read in UTC so that it never moves a day. */
export function dayText(
  document: HorseDocument,
  locale: string | undefined,
  style: 'medium' | 'short',
): string {
  const day = documentDay(document);
  const moment = new Date(`${day}T00:00:00Z`);
  if (Number.isNaN(moment.getTime())) return day;
  return new Intl.DateTimeFormat(locale, { dateStyle: style, timeZone: 'UTC' }).format(moment);
}

export const categoryText = (t: TranslateFn, category: string): string =>
  t(`documents.categories.${category}`);

export function nextSorting(current: SortEntry, columnId: string): SortEntry {
  if (columnId === 'actions') return current;
  return nextSortEntry(current, columnId) ?? { ...DEFAULT_SORT };
}

function sortValue(document: HorseDocument, columnId: string, t: TranslateFn): string {
  switch (columnId) {
    case 'horse':
      return document.horseName ?? '';
    case 'name':
      return document.displayName;
    case 'category':
      return categoryText(t, document.category);
    case 'ai':
      return document.indexStatus;
    default:
      return documentDay(document);
  }
}

/** Whether a document holds the lower-cased search text in what a user reads of it. */
export function documentMatches(
  document: HorseDocument,
  wanted: string,
  t: TranslateFn,
  shownDay: string,
): boolean {
  return [
    document.displayName,
    document.originalFileName,
    document.horseName ?? '',
    categoryText(t, document.category),
    document.summary ?? '',
    ...(document.keyFindings ?? []),
    shownDay,
  ].some((text) => text.toLowerCase().includes(wanted));
}

export function visibleDocuments(
  documents: readonly HorseDocument[],
  search: string,
  sorting: SortEntry,
  t: TranslateFn,
  locale: string | undefined,
): HorseDocument[] {
  const wanted = search.trim().toLowerCase();
  const kept = wanted
    ? documents.filter((document) =>
        documentMatches(document, wanted, t, dayText(document, locale, 'medium')),
      )
    : [...documents];
  const direction = sorting.desc ? -1 : 1;
  return kept.sort(
    (a, b) => direction * sortValue(a, sorting.id, t).localeCompare(sortValue(b, sorting.id, t)),
  );
}
