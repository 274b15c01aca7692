// Calendar days as the diary writes them (YYYY-MM-DD, local), and the moments that carry one.

import { parseDateParts } from './birthdays';

const pad = (value: number) => String(Math.abs(value)).padStart(2, '0');

export const localDay = (moment: Date = new Date()): string =>
  `${moment.getFullYear()}-${pad(moment.getMonth() + 1)}-${pad(moment.getDate())}`;

/** A real calendar date at the start of the text as YYYY-MM-DD, or null. */
export function readDay(text: string | null | undefined): string | null {
  const parts = parseDateParts(text ?? '');
  if (!parts) return null;
  const moment = new Date(parts.year, parts.month - 1, parts.day);
  return moment.getDate() === parts.day ? localDay(moment) : null;
}

const ZONED_MOMENT = /^\d{4}-\d{2}-\d{2}T[\d:.]+[+-]\d{2}:?\d{2}$/;

/**
 * True for a moment written with its own offset, such as the local midnight that starts a date
 * range: its first ten characters name its calendar day, which a reading in another zone would
 * move.
 */
export const isZonedMoment = (text: string): boolean => ZONED_MOMENT.test(text);

/** The local midnight of a calendar date, written with the zone's offset at that midnight. */
export function localMidnight(day: string): string {
  const [year = 0, month = 1, date = 1] = day.split('-').map(Number);
  const offset = -new Date(year, month - 1, date).getTimezoneOffset();
  const sign = offset < 0 ? '-' : '+';
  return `${day}T00:00:00.000${sign}${pad(Math.trunc(offset / 60))}:${pad(offset % 60)}`;
}
