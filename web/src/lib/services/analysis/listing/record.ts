// One analysis: reading it (kept as an offline copy, answered from that copy when offline), its
// note and recording conditions, the viewed mark, deletion and the calendar of analyses per day.

import { assertAccountGeneration, getAccountGeneration } from '$lib/api/account-generation';
import { nativeApiRequest } from '$lib/api/native-request';
import { apiRequest } from '$lib/api/request';
import { advancedCache, CacheKeys, CacheTags } from '$lib/services/cache';
import { connectivity, isSilentApiError } from '$lib/services/connectivity';
import { offlineDb } from '$lib/services/offline-db';
import { invalidateResources } from '$lib/utils/change-signals.svelte';
import { analysisPath, queryString } from './paths';
import { ANALYSES, type Analysis } from './types';

export const ANALYSIS_NOT_FOUND_OFFLINE = 'Analysis not found in offline database';

/** The recording conditions and note of an analysis; null clears a value. */
export interface AnalysisDetails {
  surface?: string | null;
  warmUp?: string | null;
  shoeing?: string | null;
  nerveBlock?: boolean | null;
  flexionTest?: boolean | null;
  note?: string | null;
}

export interface CalendarOptions {
  days?: number;
  horseId?: string;
}

const statusOf = (error: unknown): unknown => (error as { status?: unknown } | null)?.status;

/** The analysis record; offline, or when the backend cannot answer, its offline copy. */
export async function getAnalysis(id: string, useCache = true): Promise<Analysis> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  check();
  if (connectivity.isOnline) {
    const key = CacheKeys.ANALYSIS_DETAIL(id);
    try {
      const load = () => nativeApiRequest<Analysis>(analysisPath(id));
      const analysis = useCache ? await advancedCache.withCache(key, load) : await load();
      check();
      try {
        await offlineDb.upsert(ANALYSES, id, analysis);
      } catch (error) {
        console.error('Failed to save analysis to offline DB:', error);
      }
      return analysis;
    } catch (error) {
      const status = statusOf(error);
      if (status === 403 || status === 404) {
        // The analysis is gone or no longer shared: its copies must not keep showing it.
        await advancedCache.delete(key);
        check();
        await offlineDb.remove(ANALYSES, id);
        throw error;
      }
      if (isSilentApiError(error)) throw error;
      console.warn('Failed to fetch analysis from API, falling back to offline DB:', error);
    }
  }
  const copy = await offlineDb.getById<Analysis>(ANALYSES, id);
  check();
  if (!copy) throw new Error(ANALYSIS_NOT_FOUND_OFFLINE);
  return copy;
}

// After a change the cached answers are dropped and the offline copy takes the sent fields, so the
// lists show the change without asking the server again.
async function afterChange(id: string, fields: Record<string, unknown>, check: () => void): Promise<void> {
  await advancedCache.delete(CacheKeys.ANALYSIS_DETAIL(id));
  await advancedCache.delete(CacheKeys.ANALYSES);
  check();
  const copy = await offlineDb.getById<Analysis>(ANALYSES, id);
  check();
  if (copy) await offlineDb.upsert(ANALYSES, id, { ...copy, ...fields });
  invalidateResources(ANALYSES);
}

export async function updateAnalysisNote<T = unknown>(id: string, note: string | null): Promise<T> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  const answer = await apiRequest<T>(analysisPath(id, '/note'), { method: 'PATCH', body: { note } });
  check();
  await afterChange(id, { note }, check);
  return answer;
}

export async function updateAnalysisDetails<T = unknown>(id: string, fields: AnalysisDetails): Promise<T> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  const answer = await apiRequest<T>(analysisPath(id, '/details'), { method: 'PATCH', body: fields });
  check();
  await afterChange(id, { ...fields }, check);
  return answer;
}

export async function markAnalysisViewed(id: string): Promise<void> {
  await apiRequest(analysisPath(id, '/viewed'), { method: 'POST' });
}

export async function deleteAnalysis<T = unknown>(id: string): Promise<T> {
  const generation = getAccountGeneration();
  const check = () => assertAccountGeneration(generation);
  let horseId: string | undefined;
  try {
    horseId = (await getAnalysis(id, false)).horseId;
  } catch {
    // Without the record the horse's cached list is simply left to expire.
  }
  const answer = await apiRequest<T>(analysisPath(id), { method: 'DELETE' });
  check();
  await advancedCache.delete(CacheKeys.ANALYSES);
  await advancedCache.delete(CacheKeys.ANALYSIS_DETAIL(id));
  if (horseId) await advancedCache.delete(CacheKeys.HORSE_ANALYSES(horseId));
  await advancedCache.clear(CacheTags.CALENDAR);
  check();
  await offlineDb.remove(ANALYSES, id);
  invalidateResources(ANALYSES);
  return answer;
}

/** The backend's analyses per day, of one horse or of all, over `days` days. */
export async function getAnalysesCalendar<T = unknown>(
  options: CalendarOptions = {},
  useCache = true,
): Promise<T> {
  const path = `/analyses/calendar${queryString({ days: options.days, horseId: options.horseId })}`;
  const load = () => apiRequest<T>(path);
  if (!useCache) return load();
  return advancedCache.withCache(CacheKeys.ANALYSES_CALENDAR(options.horseId, options.days), load, {
    tags: [CacheTags.CALENDAR],
  });
}
