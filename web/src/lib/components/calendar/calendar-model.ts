// The calendar page's arithmetic: how many months fit, which dates a month asks for, the `date`
// link, and how the diary's events and the horses' birthdays fall on days. Days are calendar dates
// (`CalendarDate`), never moments, so a change of clock in a month moves nothing.

import { CalendarDate, endOfMonth, type DateValue } from '@internationalized/date';
import { isAnniversaryOn, type DiaryCalendarEvent } from '$lib/services/diary';
import type { ResolvedPathname } from '$app/types';
import { query, routes } from '$lib/routes';
import { diaryEntryFromFileDateLink, type FileDateReference } from '$lib/services/documents';
import { isHorseOwner, type Horse } from '$lib/services/horses';

export const ALL_HORSES = 'all';
export const MIN_DATE = new CalendarDate(1900, 1, 1);
export const MAX_DATE = new CalendarDate(2100, 12, 31);

const MONTH_WIDTH = 296;
const MONTH_GAP = 16;
const CALENDAR_PADDING = 24;
const MIN_CELL = 32;
const MAX_CELL = 64;

export interface CalendarLayout {
  months: number;
  cellSize: number;
}

/** How many months a calendar area `width` pixels wide shows, and the side of a day cell. */
export function calendarLayout(width: number): CalendarLayout {
  const months = Math.min(12, Math.max(1, Math.floor((width + MONTH_GAP) / MONTH_WIDTH)));
  const cell = Math.floor((width - CALENDAR_PADDING - (months - 1) * MONTH_GAP) / (7 * months));
  return { months, cellSize: Math.min(MAX_CELL, Math.max(MIN_CELL, cell)) };
}

/**
 * How many months the first shown month moves back when the count of months shown changes, so
 * that the month in view stays near the middle; negative moves it forward.
 */
export const monthShift = (previous: number, next: number): number =>
  Math.floor((next - 1) / 2) - Math.floor((previous - 1) / 2);

/**
 * The day of a `date` link written as YYYY-MM-DD; a month or day out of range is brought to the
 * nearest valid one, and any other form (one-digit parts, extra text) is ignored.
 */
export function readDateQuery(text: string | null | undefined): CalendarDate | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text ?? '');
  if (!match) return null;
  const year = Number(match[1]);
  const month = Math.min(12, Math.max(1, Number(match[2])));
  const first = new CalendarDate(year, month, 1);
  const day = Math.min(endOfMonth(first).day, Math.max(1, Number(match[3])));
  const date = first.set({ day });
  if (date.compare(MIN_DATE) < 0) return MIN_DATE;
  return date.compare(MAX_DATE) > 0 ? MAX_DATE : date;
}

/** The diary dates of `count` months from the month of `first`; `dateTo` is exclusive. */
export function diaryRange(first: DateValue, count: number): { dateFrom: string; dateTo: string } {
  const start = new CalendarDate(first.year, first.month, 1);
  return { dateFrom: start.toString(), dateTo: start.add({ months: count }).toString() };
}

/** A day's analyses are asked for between the two UTC midnights around its date. */
export function dayAnalysesRange(day: string): { dateFrom: string; dateTo: string } {
  const [year = 1900, month = 1, date = 1] = day.split('-').map(Number);
  const next = new CalendarDate(year, month, date).add({ days: 1 });
  return { dateFrom: `${day}T00:00:00.000Z`, dateTo: `${next.toString()}T00:00:00.000Z` };
}

export interface DayEvents {
  reminders: DiaryCalendarEvent[];
  files: DiaryCalendarEvent[];
  suggestions: DiaryCalendarEvent[];
}

export const NO_DAY_EVENTS: DayEvents = Object.freeze({ reminders: [], files: [], suggestions: [] });

/** The diary's events by day; with a horse chosen, the other horses' events are left out. */
export function eventsByDay(events: DiaryCalendarEvent[], horseFilter: string): Map<string, DayEvents> {
  const days = new Map<string, DayEvents>();
  for (const event of events) {
    if (horseFilter !== ALL_HORSES && event.horseId !== horseFilter) continue;
    let day = days.get(event.date);
    if (!day) days.set(event.date, (day = { reminders: [], files: [], suggestions: [] }));
    if (event.eventType === 'document') day.files.push(event);
    else if (event.eventType === 'suggestion') day.suggestions.push(event);
    else day.reminders.push(event);
  }
  return days;
}

/** Horses whose birthdays the calendar marks: active ones with a birth date that pass the filter. */
export const birthdayHorses = (horses: Horse[], horseFilter: string): Horse[] =>
  horses.filter(
    (horse) =>
      horse.isActive !== false &&
      !!horse.dateOfBirth &&
      (horseFilter === ALL_HORSES || horse.horseId === horseFilter),
  );

export const birthdaysOn = (horses: Horse[], day: DateValue): Horse[] =>
  horses.filter((horse) => isAnniversaryOn(horse.dateOfBirth ?? '', day.year, day.month, day.day));

export const ownedHorses = (horses: Horse[], userId: string | null): Horse[] =>
  horses.filter((horse) => isHorseOwner(horse, userId));

export interface DayMarks {
  analyses: boolean;
  reminders: boolean;
  files: boolean;
  suggestions: boolean;
  birthday: boolean;
}

/** The marks of a day cell; a day of a neighbouring month that fills a week shows none. */
export function dayMarks(
  day: DateValue,
  outsideMonth: boolean,
  analyses: ReadonlyMap<string, number>,
  events: Map<string, DayEvents>,
  birthdayCandidates: Horse[],
): DayMarks {
  const key = day.toString();
  const found = events.get(key) ?? NO_DAY_EVENTS;
  if (outsideMonth)
    return { analyses: false, reminders: false, files: false, suggestions: false, birthday: false };
  return {
    analyses: (analyses.get(key) ?? 0) > 0,
    reminders: found.reminders.length > 0,
    files: found.files.length > 0,
    suggestions: found.suggestions.length > 0,
    birthday: birthdaysOn(birthdayCandidates, day).length > 0,
  };
}

/** The date reference that a found date hands to the diary's add form. */
export const fileDateReference = (event: DiaryCalendarEvent): FileDateReference => ({
  horseId: event.horseId,
  dateId: event.diaryId,
  date: event.date,
  due: event.due === true,
  title: event.message,
  fileName: event.file?.name ?? '',
});

const CATEGORY_COLOURS: Record<string, string> = {
  veterinary: 'bg-red-100 text-red-800 dark:bg-red-900/40 dark:text-red-200',
  vaccinations: 'bg-sky-100 text-sky-800 dark:bg-sky-900/40 dark:text-sky-200',
  drugs: 'bg-violet-100 text-violet-800 dark:bg-violet-900/40 dark:text-violet-200',
  feed: 'bg-amber-100 text-amber-800 dark:bg-amber-900/40 dark:text-amber-200',
  supplements: 'bg-lime-100 text-lime-800 dark:bg-lime-900/40 dark:text-lime-200',
  shoeing: 'bg-orange-100 text-orange-800 dark:bg-orange-900/40 dark:text-orange-200',
  osteopath: 'bg-teal-100 text-teal-800 dark:bg-teal-900/40 dark:text-teal-200',
  dentist: 'bg-cyan-100 text-cyan-800 dark:bg-cyan-900/40 dark:text-cyan-200',
  coggins: 'bg-indigo-100 text-indigo-800 dark:bg-indigo-900/40 dark:text-indigo-200',
  vermifugo: 'bg-rose-100 text-rose-800 dark:bg-rose-900/40 dark:text-rose-200',
  boarding: 'bg-emerald-100 text-emerald-800 dark:bg-emerald-900/40 dark:text-emerald-200',
};

export const categoryColour = (category: string): string =>
  CATEGORY_COLOURS[category] ?? (CATEGORY_COLOURS.vaccinations as string);

/** Categories whose reminder text is the value of an option rather than the user's words. */
export const OPTION_MESSAGE_CATEGORIES: ReadonlySet<string> = new Set(['vaccinations', 'shoeing', 'coggins']);

/**
 * Where "Go to Diary" leads: the diary's add form for the category, filled from the found date when
 * there is one, else dated on the selected day when one is selected.
 */
export function reminderLink(
  horseId: string,
  category: string,
  selectedDay: string | null,
  fromFile: FileDateReference | null,
): ResolvedPathname {
  if (fromFile) return diaryEntryFromFileDateLink(category, fromFile);
  return routes.horse(horseId, query({ category, action: 'add', date: selectedDay }));
}
