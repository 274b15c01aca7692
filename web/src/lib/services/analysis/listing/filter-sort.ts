// The analyses query applied on the device: to the offline copies, and to a server that answers
// the whole list instead of the asked page.

import { get } from 'svelte/store';
import { currentLanguage, LOCALE_TAGS } from '$lib/i18n';
import type { Analysis, AnalysesQuery } from './types';

/** No search, no filter, and the sort absent or newest first. */
export function isDefaultAnalysesQuery(query: AnalysesQuery = {}): boolean {
  const sortIsDefault =
    (query.sortBy ?? 'createdAt') === 'createdAt' && (query.sortDirection ?? 'desc') === 'desc';
  return (
    !query.search?.trim() &&
    !query.horseId &&
    !query.status &&
    !query.gait &&
    !query.dateFrom &&
    !query.dateTo &&
    sortIsDefault
  );
}

const compareText = (a: string, b: string): number => (a < b ? -1 : a > b ? 1 : 0);
const time = (value: unknown): number => (typeof value === 'string' ? Date.parse(value) : Number.NaN);
const numberOr = (value: unknown, fallback: number): number => (typeof value === 'number' ? value : fallback);
const lowerText = (value: unknown, locale: string): string =>
  typeof value === 'string' ? value.toLocaleLowerCase(locale) : '';

function sortKey(analysis: Analysis, sortBy: string, locale: string): number | string {
  switch (sortBy) {
    case 'horseName':
    case 'gait':
    case 'status':
      return lowerText(analysis[sortBy], locale);
    case 'videoLength':
    case 'anomaliesDetected':
      return numberOr(analysis[sortBy], -1);
    case 'quality':
      return numberOr(analysis.analysisQualityScore, -1);
    default:
      return time(analysis.createdAt);
  }
}

export function filterAndSortAnalyses(
  analyses: readonly Analysis[],
  query: AnalysesQuery = {},
  locale: string = LOCALE_TAGS[get(currentLanguage)],
): Analysis[] {
  const search = query.search?.trim().toLocaleLowerCase(locale) ?? '';
  const created = new Intl.DateTimeFormat(locale, { dateStyle: 'medium', timeStyle: 'short' });
  const from = query.dateFrom ? Date.parse(query.dateFrom) : null;
  const to = query.dateTo ? Date.parse(query.dateTo) : null;

  const matches = analyses.filter((analysis) => {
    if (search) {
      const at = time(analysis.createdAt);
      const texts = [analysis.horseName, analysis.status, analysis.gait, analysis.note].map((v) =>
        lowerText(v, locale),
      );
      if (Number.isFinite(at)) texts.push(created.format(at).toLocaleLowerCase(locale));
      if (!texts.some((text) => text.includes(search))) return false;
    }
    if (query.horseId && analysis.horseId !== query.horseId) return false;
    if (query.status && analysis.status !== query.status) return false;
    if (query.gait && analysis.gait !== query.gait) return false;
    const at = time(analysis.createdAt);
    if (from !== null && !(at >= from)) return false;
    if (to !== null && !(at < to)) return false;
    return true;
  });

  const sortBy = query.sortBy ?? 'createdAt';
  const direction = query.sortDirection === 'asc' ? 1 : -1;
  const collator = new Intl.Collator(locale);
  const compare = (a: number | string, b: number | string): number => {
    if (typeof a === 'number' && typeof b === 'number') {
      if (Number.isNaN(a) || Number.isNaN(b)) return Number.isNaN(a) ? (Number.isNaN(b) ? 0 : -1) : 1;
      return a - b;
    }
    return collator.compare(String(a), String(b));
  };
  return matches
    .map((analysis) => ({ analysis, key: sortKey(analysis, sortBy, locale) }))
    .sort(
      (a, b) =>
        direction *
        (compare(a.key, b.key) || compareText(String(a.analysis.analysisId), String(b.analysis.analysisId))),
    )
    .map(({ analysis }) => analysis);
}
