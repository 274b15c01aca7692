// Dates as the calendar shows them, in the current language's locale. A calendar date is formatted
// at its UTC midnight in UTC, so no zone can move it to a neighbouring day.

import { parseDateParts } from '$lib/services/diary';

const atUtc = (day: string): Date | null => {
  const parts = parseDateParts(day);
  return parts ? new Date(Date.UTC(parts.year, parts.month - 1, parts.day)) : null;
};

const formatDay = (day: string, locale: string, options: Intl.DateTimeFormatOptions): string => {
  const moment = atUtc(day);
  return moment ? new Intl.DateTimeFormat(locale, { ...options, timeZone: 'UTC' }).format(moment) : day;
};

export const longDayWithWeekday = (day: string, locale: string): string =>
  formatDay(day, locale, { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });

export const longDay = (day: string, locale: string): string =>
  formatDay(day, locale, { day: 'numeric', month: 'long', year: 'numeric' });

export const shortDay = (day: string, locale: string): string =>
  formatDay(day, locale, { day: 'numeric', month: 'short' });

/** The local time of a moment as two-digit hour and minute. */
export function timeOfDay(moment: string | undefined, locale: string): string {
  const date = moment ? new Date(moment) : null;
  if (!date || Number.isNaN(date.getTime())) return '';
  return new Intl.DateTimeFormat(locale, { hour: '2-digit', minute: '2-digit' }).format(date);
}
