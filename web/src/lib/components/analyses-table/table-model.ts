// The analyses table's rows, sort cycle, the query it hands to its host and the paging rules that
// ask the host for more rows. Pure, so that the component only wires them to its state.

import type { Analysis, AnalysesQuery, AnalysesSortBy } from '$lib/services/analysis';
import {
  getAnalysisDisplayStatus,
  isAnalysisResultUsable,
} from '$lib/services/analysis/listing/display-status';
import { parseBackendInstant, localDateTime } from '$lib/utils/backend-dates';
import { nextSortEntry, type SortEntry } from '$lib/utils/table-state';

export const PAGE_SIZE = 5;
export const SEARCH_LIMIT = 100;
export const SEARCH_DEBOUNCE_MS = 300;
export const DEFAULT_SORT: SortEntry = { id: 'createdAt', desc: true };

/**
 * The sorting after a press on a header: another column becomes ascending, ascending becomes
 * descending, and descending returns to the default, newest first. The actions column stays out.
 */
export function nextSorting(sorting: readonly SortEntry[], columnId: string): SortEntry[] {
  if (columnId === 'actions') return sorting.map((entry) => ({ ...entry }));
  return [nextSortEntry(sorting[0] ?? DEFAULT_SORT, columnId) ?? { ...DEFAULT_SORT }];
}

export const isDefaultSorting = (sorting: readonly SortEntry[]): boolean => {
  const first = sorting[0] ?? DEFAULT_SORT;
  return first.id === DEFAULT_SORT.id && first.desc === DEFAULT_SORT.desc;
};

const SORT_NAMES: Readonly<Record<string, AnalysesSortBy>> = {
  createdAt: 'createdAt',
  horse: 'horseName',
  videoLength: 'videoLength',
  gait: 'gait',
  anomaliesDetected: 'anomaliesDetected',
  status: 'status',
  quality: 'quality',
};

/** The analyses query of the table's search and sort, as the host's server request takes it. */
export function tableQuery(search: string, sorting: readonly SortEntry[]): AnalysesQuery {
  const sort = sorting[0] ?? DEFAULT_SORT;
  const text = search.trim().slice(0, SEARCH_LIMIT);
  return {
    ...(text ? { search: text } : {}),
    sortBy: SORT_NAMES[sort.id] ?? 'createdAt',
    sortDirection: sort.desc ? 'desc' : 'asc',
  };
}

interface QualityScore {
  score?: number | null;
  label?: string | null;
}

/** The analysis quality: the record's own fields, else those of its quality scores. */
export function analysisQuality(analysis: Analysis): { score: number | null; label: string | null } {
  const scores = analysis.qualityScores as { analysisQuality?: QualityScore | null } | null | undefined;
  const nested = scores?.analysisQuality;
  const score =
    typeof analysis.analysisQualityScore === 'number' ? analysis.analysisQualityScore : nested?.score;
  const label =
    typeof analysis.analysisQualityLabel === 'string' ? analysis.analysisQualityLabel : nested?.label;
  return { score: typeof score === 'number' ? score : null, label: label ?? null };
}

const number = (value: unknown): number => (typeof value === 'number' ? value : -1);
const text = (value: unknown): string => (typeof value === 'string' ? value.toLowerCase() : '');

// The horse column has no local key: only the server sorts by horse name.
const LOCAL_KEYS: Readonly<Record<string, (analysis: Analysis) => number | string>> = {
  createdAt: (a) => parseBackendInstant(a.createdAt)?.getTime() ?? 0,
  videoLength: (a) => number(a.videoLength),
  gait: (a) => text(a.gait),
  anomaliesDetected: (a) => number(a.anomaliesDetected),
  status: (a) => text(a.status),
  quality: (a) => analysisQuality(a).score ?? -1,
};

function matches(analysis: Analysis, needle: string, locale: string): boolean {
  const texts = [
    analysis.horseName,
    analysis.status,
    getAnalysisDisplayStatus(analysis),
    analysis.gait,
    analysis.note,
    localDateTime(analysis.createdAt, locale),
  ];
  return texts.some((value) => text(value).includes(needle));
}

/**
 * The rows the table shows: every analysis when the server applies the search (or there is
 * none), else those the search text finds; then in the order of the sort.
 */
export function visibleAnalyses(
  analyses: readonly Analysis[],
  search: string,
  sorting: readonly SortEntry[],
  { serverQuery, locale }: { serverQuery: boolean; locale: string },
): Analysis[] {
  const needle = search.trim().toLowerCase();
  const found =
    serverQuery || !needle ? [...analyses] : analyses.filter((analysis) => matches(analysis, needle, locale));
  const sort = sorting[0] ?? DEFAULT_SORT;
  const key = LOCAL_KEYS[sort.id];
  if (!key) return found;
  const direction = sort.desc ? -1 : 1;
  return found
    .map((analysis, index) => ({ analysis, index, value: key(analysis) }))
    .sort((a, b) => {
      const order =
        typeof a.value === 'number' && typeof b.value === 'number'
          ? a.value - b.value
          : String(a.value).localeCompare(String(b.value));
      return direction * order || a.index - b.index;
    })
    .map(({ analysis }) => analysis);
}

/** The rows the page buttons count: with server queries and more to come, the server's total. */
export const pagerRowCount = (
  shown: number,
  serverQuery: boolean,
  hasMore: boolean,
  total: number,
): number => (serverQuery && hasMore ? Math.max(shown, total) : shown);

/** The rows up to the end of the page after page index `pageIndex`. */
export const wantedRows = (pageIndex: number): number => (pageIndex + 2) * PAGE_SIZE;

export const lastPageIndex = (rows: number): number => Math.max(0, Math.ceil(rows / PAGE_SIZE) - 1);

export type PagingStep = { kind: 'need'; wanted: number } | { kind: 'move'; pageIndex: number } | null;

/** What follows a change of rows or page: more rows to ask for, or a page that no longer exists. */
export function pagingStep(pageIndex: number, rows: number, hasMore: boolean, loading: boolean): PagingStep {
  if (loading) return null;
  if (hasMore && (pageIndex + 1) * PAGE_SIZE > rows) return { kind: 'need', wanted: wantedRows(pageIndex) };
  const last = lastPageIndex(rows);
  return pageIndex > last ? { kind: 'move', pageIndex: last } : null;
}

/** After a press on page `page` (from 1): the rows to ask for, when the held ones run out soon. */
export function pagePressNeed(
  page: number,
  rows: number,
  hasMore: boolean,
  extending: boolean,
): number | null {
  if (!hasMore || extending || page * PAGE_SIZE < rows - PAGE_SIZE) return null;
  return wantedRows(page - 1);
}

/** Lets each (rows held, rows wanted) request through once. */
export class NeedMoreGate {
  #asked = new Set<string>();

  admit(held: number, wanted: number): boolean {
    const key = `${held}:${wanted}`;
    if (this.#asked.has(key)) return false;
    this.#asked.add(key);
    return true;
  }
}

export interface CompareLocks {
  selected: ReadonlySet<string>;
  lockedHorseId?: string | null;
  lockedGait?: string | null;
}

/** Whether compare mode may select the row: not when a lock names another horse or gait. */
export function isSelectable(
  analysis: Analysis,
  { selected, lockedHorseId, lockedGait }: CompareLocks,
): boolean {
  if (selected.has(analysis.analysisId)) return true;
  if (lockedHorseId && analysis.horseId !== lockedHorseId) return false;
  return !(lockedGait && analysis.gait !== lockedGait);
}

export type RowTarget = 'result' | 'unsent' | 'processing';

/** Where a press on a row leads outside compare mode. */
export function rowTarget(analysis: Analysis): RowTarget {
  if (isAnalysisResultUsable(analysis)) return 'result';
  const status = getAnalysisDisplayStatus(analysis);
  if (status === 'pending') return 'unsent';
  return status === 'processing' ? 'processing' : 'result';
}

export interface RowOffers {
  share: boolean;
  delete: boolean;
}

/**
 * Sharing needs a finished analysis of one of the user's own horses, never in a shared horse's
 * table; deleting follows the record's `canDelete`, else the table's horse not being shared.
 */
export function rowOffers(
  analysis: Analysis,
  { sharedHorse, ownHorseIds }: { sharedHorse: boolean; ownHorseIds: ReadonlySet<string> },
): RowOffers {
  const status = getAnalysisDisplayStatus(analysis);
  const finished = status === 'completed' || status === 'warning';
  const own = analysis.horseId !== undefined && ownHorseIds.has(analysis.horseId);
  const canDelete = typeof analysis.canDelete === 'boolean' ? analysis.canDelete : !sharedHorse;
  return { share: !sharedHorse && finished && own, delete: canDelete };
}
