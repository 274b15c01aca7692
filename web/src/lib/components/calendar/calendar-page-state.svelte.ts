// The calendar page's data: the analyses per day, the diary's events of the months shown and the
// analyses of the opened day. Each kind counts its requests, and an answer that arrives after a
// newer request of its kind was started is dropped. Load failures are logged and leave the data
// that is on screen.

import { parseDate } from '@internationalized/date';
import { SvelteMap } from 'svelte/reactivity';
import { getAnalyses, getAnalysesCalendar, type Analysis } from '$lib/services/analysis';
import { getDiaryCalendar, type DiaryCalendarEvent } from '$lib/services/diary';
import { ALL_HORSES, dayAnalysesRange, diaryRange } from './calendar-model';

export const DAY_ANALYSES_PAGE_SIZE = 100;
const DAY_ANALYSES_PAGE_LIMIT = 100;
export const INVALID_PAGE_SEQUENCE = 'Invalid analyses page sequence';

const horseOf = (filter: string): string | undefined => (filter === ALL_HORSES ? undefined : filter);

class Requests {
  #latest = 0;
  start(): () => boolean {
    const ticket = ++this.#latest;
    return () => ticket === this.#latest;
  }
}

export class CalendarPageData {
  #analysisCounts = $state<ReadonlyMap<string, number>>(new SvelteMap());
  #events = $state<DiaryCalendarEvent[]>([]);
  #dayAnalyses = $state<Analysis[]>([]);
  #dayAnalysesLoading = $state(false);
  #calendarRequests = new Requests();
  #diaryRequests = new Requests();
  #dayRequests = new Requests();

  get analysisCounts(): ReadonlyMap<string, number> {
    return this.#analysisCounts;
  }
  get events(): DiaryCalendarEvent[] {
    return this.#events;
  }
  get dayAnalyses(): Analysis[] {
    return this.#dayAnalyses;
  }
  get dayAnalysesLoading(): boolean {
    return this.#dayAnalysesLoading;
  }

  async loadAnalysesCalendar(horseFilter: string, useCache = true): Promise<void> {
    const current = this.#calendarRequests.start();
    try {
      const answer = await getAnalysesCalendar<{ data?: { date: string; count: number }[] }>(
        { days: 365, horseId: horseOf(horseFilter) },
        useCache,
      );
      if (!current()) return;
      this.#analysisCounts = new SvelteMap((answer?.data ?? []).map(({ date, count }) => [date, count]));
    } catch (error) {
      console.error('Failed to fetch calendar data:', error);
    }
  }

  /** `first` is the first day of the first month shown, as YYYY-MM-DD. */
  async loadDiary(first: string, months: number, horseFilter: string, useCache = true): Promise<void> {
    const current = this.#diaryRequests.start();
    try {
      const range = diaryRange(parseDate(first), months);
      const events = await getDiaryCalendar({ ...range, horseId: horseOf(horseFilter) }, useCache);
      if (current()) this.#events = events;
    } catch (error) {
      console.error('Failed to fetch diary calendar events:', error);
    }
  }

  async loadDayAnalyses(day: string, horseFilter: string): Promise<void> {
    const current = this.#dayRequests.start();
    this.#dayAnalyses = [];
    this.#dayAnalysesLoading = true;
    try {
      const query = { ...dayAnalysesRange(day), horseId: horseOf(horseFilter) };
      const found: Analysis[] = [];
      for (let page = 1, more = true; more; page += 1) {
        if (page > DAY_ANALYSES_PAGE_LIMIT) throw new Error(INVALID_PAGE_SEQUENCE);
        const answer = await getAnalyses(page, DAY_ANALYSES_PAGE_SIZE, query);
        if (!current()) return;
        found.push(...answer.items);
        more = answer.hasMore;
      }
      this.#dayAnalyses = found.filter((analysis) => analysis.status !== 'failed');
    } catch (error) {
      if (current()) console.error('Failed to fetch analyses for selected date:', error);
    } finally {
      if (current()) this.#dayAnalysesLoading = false;
    }
  }
}
