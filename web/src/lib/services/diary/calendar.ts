// The user's diary calendar: reminders from diary entries, the horses' documents and the dates
// found inside documents, between two calendar dates.

import { apiRequest } from '$lib/api/request';
import { advancedCache, CacheTags } from '$lib/services/cache';
import type { DiaryCalendarEvent, DiaryCalendarFilters } from './types';

const CACHE_KEY = 'diary-calendar-events-v2';

const systemTimeZone = (): string => Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';

// Dates are YYYY-MM-DD, so text order is calendar order; `dateTo` is exclusive.
function withinFilters(
  event: DiaryCalendarEvent,
  { dateFrom, dateTo, horseId }: DiaryCalendarFilters,
): boolean {
  if (dateFrom && event.date < dateFrom) return false;
  if (dateTo && event.date >= dateTo) return false;
  return !horseId || event.horseId === horseId;
}

async function loadCalendar(filters: DiaryCalendarFilters, timeZone: string): Promise<DiaryCalendarEvent[]> {
  const params = new URLSearchParams();
  if (filters.dateFrom) params.set('dateFrom', filters.dateFrom);
  if (filters.dateTo) params.set('dateTo', filters.dateTo);
  if (filters.horseId) params.set('horseId', filters.horseId);
  params.set('includeDocuments', 'true');
  params.set('includeSuggestions', 'true');
  params.set('documentTimeZone', timeZone);
  const events = await apiRequest<DiaryCalendarEvent[]>(`/user/diary-calendar?${params.toString()}`);
  return (Array.isArray(events) ? events : []).filter((event) => withinFilters(event, filters));
}

export function getDiaryCalendar(
  filters: DiaryCalendarFilters = {},
  useCache = true,
): Promise<DiaryCalendarEvent[]> {
  const timeZone = systemTimeZone();
  if (!useCache) return loadCalendar(filters, timeZone);
  const key = [CACHE_KEY, timeZone, filters.dateFrom, filters.dateTo, filters.horseId]
    .map((part) => part || '*')
    .join(':');
  return advancedCache.withCache(key, () => loadCalendar(filters, timeZone), {
    tags: [CacheTags.DIARY_CALENDAR],
  });
}
