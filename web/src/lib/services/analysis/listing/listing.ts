// The paged list of analyses with search, filters and sort. The first page of the default list is
// revalidated with its entity tag and kept in the offline store, which answers when the device is
// offline.

import { assertAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { apiRequest, apiRequestWithMeta } from '$lib/api/request';
import { connectivity } from '$lib/services/connectivity';
import { analysesPageKey, offlineDb } from '$lib/services/offline-db';
import { filterAndSortAnalyses, isDefaultAnalysesQuery } from './filter-sort';
import { ANALYSES, DEFAULT_PAGE_SIZE, type Analysis, type AnalysesPage, type AnalysesQuery } from './types';

export const INVALID_ANALYSES_RESPONSE = 'Invalid analyses response';
const PAGE_WORKERS = 4;

const QUERY_PARAMETERS = [
  'horseId',
  'status',
  'gait',
  'dateFrom',
  'dateTo',
  'sortBy',
  'sortDirection',
] as const;

function pageOf(all: Analysis[], page: number, pageSize: number, queryApplied: boolean): AnalysesPage {
  const start = (page - 1) * pageSize;
  return {
    items: all.slice(start, start + pageSize),
    page,
    pageSize,
    totalCount: all.length,
    hasMore: page * pageSize < all.length,
    queryApplied,
  };
}

function pageFromBody(body: Record<string, unknown>, page: number, pageSize: number): AnalysesPage {
  const items = Array.isArray(body.items) ? (body.items as Analysis[]) : [];
  const totalCount = typeof body.totalCount === 'number' ? body.totalCount : items.length;
  return {
    items,
    page: typeof body.page === 'number' ? body.page : page,
    pageSize: typeof body.pageSize === 'number' ? body.pageSize : pageSize,
    totalCount,
    hasMore: typeof body.hasMore === 'boolean' ? body.hasMore : page * pageSize < totalCount,
    queryApplied: body.queryApplied === true,
  };
}

function searchParameters(page: number, pageSize: number, query: AnalysesQuery): string {
  const parameters = new URLSearchParams({ page: String(page), pageSize: String(pageSize) });
  const search = query.search?.trim();
  if (search) parameters.set('search', search);
  for (const name of QUERY_PARAMETERS) {
    const value = query[name];
    if (value) parameters.set(name, value);
  }
  return parameters.toString();
}

async function notModifiedPage(headers: Headers, pageSize: number): Promise<AnalysesPage> {
  const copies = await offlineDb.getPage<Analysis>(ANALYSES, pageSize);
  const header = Number(headers.get('x-total-count') ?? Number.NaN);
  const totalCount = Math.max(Number.isFinite(header) ? header : 0, copies.length);
  await offlineDb.setLastSyncedAt(ANALYSES, Date.now());
  return {
    items: copies,
    page: 1,
    pageSize,
    totalCount,
    hasMore: headers.get('x-has-more') === 'true' || copies.length < totalCount,
    queryApplied: true,
  };
}

/** One page of analyses; offline, the page of the matching offline copies. */
export async function getAnalyses(
  page = 1,
  pageSize = DEFAULT_PAGE_SIZE,
  query: AnalysesQuery = {},
): Promise<AnalysesPage> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  check();
  const pageNumber = Math.max(1, Math.floor(page) || 1);
  const size = Math.min(100, Math.max(1, Math.floor(pageSize) || 1));

  if (!connectivity.isOnline) {
    const copies = await offlineDb.getAll<Analysis>(ANALYSES);
    check();
    return pageOf(filterAndSortAnalyses(copies, query), pageNumber, size, false);
  }

  const isDefault = isDefaultAnalysesQuery(query);
  const tagKey = pageNumber === 1 && isDefault ? analysesPageKey(1, size) : null;
  const storedTag = tagKey ? await offlineDb.getCollectionEtag(tagKey) : null;
  check();
  const answer = await apiRequestWithMeta<unknown>(`/analyses?${searchParameters(pageNumber, size, query)}`, {
    headers: storedTag ? { 'If-None-Match': storedTag } : {},
  });
  check();
  if (answer.notModified) return notModifiedPage(answer.headers, size);

  let body = answer.data;
  if (body === null || body === undefined) throw new Error(INVALID_ANALYSES_RESPONSE);
  const pageApplied = typeof body === 'object' && (body as Record<string, unknown>).queryApplied === true;
  if (!Array.isArray(body) && !isDefault && !pageApplied) {
    // The server ignored the query: take the whole list and apply it here.
    body = await apiRequest<unknown>('/analyses');
    check();
  }
  const result = Array.isArray(body)
    ? pageOf(filterAndSortAnalyses(body as Analysis[], query), pageNumber, size, false)
    : pageFromBody(body as Record<string, unknown>, pageNumber, size);

  check();
  await offlineDb.upsertMany(ANALYSES, Object.fromEntries(result.items.map((a) => [a.analysisId, a])));
  if (tagKey) {
    if (answer.etag) await offlineDb.setCollectionEtag(tagKey, answer.etag);
    await offlineDb.setLastSyncedAt(ANALYSES, Date.now());
  }
  return result;
}

/** Pages `first` to `last`, fetched by up to four workers, answered in page order. */
export async function getAnalysesPages(
  first: number,
  last: number,
  pageSize = DEFAULT_PAGE_SIZE,
  query: AnalysesQuery = {},
): Promise<AnalysesPage[]> {
  const numbers: number[] = [];
  for (let page = Math.max(1, first); page <= last; page += 1) numbers.push(page);
  const pages = new Map<number, AnalysesPage>();
  let next = 0;
  const worker = async (): Promise<void> => {
    while (next < numbers.length) {
      const page = numbers[next++] as number;
      pages.set(page, await getAnalyses(page, pageSize, query));
    }
  };
  await Promise.all(Array.from({ length: Math.min(PAGE_WORKERS, numbers.length) }, worker));
  return numbers.map((page) => pages.get(page) as AnalysesPage);
}

/** The list with the pages' items appended, each analysis once. */
export function mergeAnalysisPages(current: readonly Analysis[], pages: readonly AnalysesPage[]): Analysis[] {
  const merged = [...current];
  const seen = new Set(current.map((analysis) => analysis.analysisId));
  for (const page of pages) {
    for (const analysis of page.items) {
      if (seen.has(analysis.analysisId)) continue;
      seen.add(analysis.analysisId);
      merged.push(analysis);
    }
  }
  return merged;
}
