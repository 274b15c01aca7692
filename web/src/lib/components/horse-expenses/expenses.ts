// Monthly spending of a horse, read from the prices of its diary entries: the history up to the
// current month and a forecast of the three months after it. Months are local calendar months
// written YYYY-MM, so that comparing them as text orders them in time.

import {
  DIARY_CATEGORIES,
  isDiaryCategory,
  isZonedMoment,
  type DiaryCostMapping,
  type DiaryEntry,
} from '$lib/services/diary';

export const FORECAST_MONTHS = 3;
export const HISTORY_MONTHS = 12;

export interface CategoryTotal {
  category: string;
  amount: number;
  entries: number;
}

export interface MonthSummary {
  month: string;
  total: number;
  byCategory: CategoryTotal[];
}

const pad = (value: number) => String(value).padStart(2, '0');

export const monthKeyOf = (date: Date): string => `${date.getFullYear()}-${pad(date.getMonth() + 1)}`;

export function addMonths(month: string, count: number): string {
  const [year = 0, index = 1] = month.split('-').map(Number);
  return monthKeyOf(new Date(year, index - 1 + count, 1));
}

/** A price as typed: blanks dropped, a comma as the decimal mark; only amounts above 0 count. */
export function readAmount(value: string | null | undefined): number | null {
  if (!value) return null;
  const amount = Number(value.replace(/\s/g, '').replace(',', '.'));
  return Number.isFinite(amount) && amount > 0 ? amount : null;
}

const CALENDAR_DAY = /^\d{4}-\d{2}-\d{2}$/;

// The text a date lives in: a date range keeps it in the `start` of its JSON.
function dateText(value: unknown): string | null {
  if (typeof value !== 'string' || value === '') return null;
  if (!value.startsWith('{')) return value;
  try {
    const start = (JSON.parse(value) as { start?: unknown }).start;
    return typeof start === 'string' ? start : '';
  } catch {
    return null;
  }
}

export function monthOfValue(value: unknown): string | null {
  const text = dateText(value);
  if (text === null) return null;
  if (CALENDAR_DAY.test(text) || isZonedMoment(text)) return text.slice(0, 7);
  const moment = new Date(text);
  return Number.isNaN(moment.getTime()) ? null : monthKeyOf(moment);
}

export function dayOfValue(value: unknown): string | null {
  const month = monthOfValue(value);
  if (month === null) return null;
  const text = dateText(value) ?? '';
  if (/^\d{4}-\d{2}-\d{2}/.test(text) && text.slice(0, 7) === month) return text.slice(0, 10);
  return `${month}-${pad(new Date(text).getDate())}`;
}

const mappingOf = (entry: DiaryEntry): DiaryCostMapping | null =>
  isDiaryCategory(entry.category) ? DIARY_CATEGORIES[entry.category].cost : null;

const amountOf = (entry: DiaryEntry, mapping: DiaryCostMapping) => readAmount(entry[mapping.field]);

function startOf(entry: DiaryEntry, mapping: DiaryCostMapping, read: (value: unknown) => string | null) {
  const fromDate = mapping.dateField ? read(entry[mapping.dateField]) : null;
  return fromDate ?? read(entry.createdAt);
}

const endMonthOf = (entry: DiaryEntry, mapping: DiaryCostMapping): string | null =>
  mapping.endField ? monthOfValue(entry[mapping.endField]) : null;

function historyAmount(entry: DiaryEntry, mapping: DiaryCostMapping, month: string, current: string): number {
  const amount = amountOf(entry, mapping);
  const start = startOf(entry, mapping, monthOfValue);
  if (amount === null || start === null) return 0;
  if (!mapping.monthly) return start === month ? amount : 0;
  const end = endMonthOf(entry, mapping) ?? current;
  return start <= month && month <= end ? amount : 0;
}

class Totals {
  #byCategory = new Map<string, CategoryTotal>();

  add(category: string, amount: number): void {
    const total = this.#byCategory.get(category) ?? { category, amount: 0, entries: 0 };
    total.amount += amount;
    total.entries += 1;
    this.#byCategory.set(category, total);
  }

  summary(month: string): MonthSummary {
    // A stable sort keeps equal amounts in the order they first appeared.
    const byCategory = [...this.#byCategory.values()].sort((a, b) => b.amount - a.amount);
    return { month, total: byCategory.reduce((sum, c) => sum + c.amount, 0), byCategory };
  }
}

export function monthSummary(entries: DiaryEntry[], month: string, current: string): MonthSummary {
  const totals = new Totals();
  for (const entry of entries) {
    const mapping = mappingOf(entry);
    if (!mapping) continue;
    const amount = historyAmount(entry, mapping, month, current);
    if (amount > 0) totals.add(entry.category, amount);
  }
  return totals.summary(month);
}

export const history = (entries: DiaryEntry[], current: string): MonthSummary[] =>
  Array.from({ length: HISTORY_MONTHS }, (_, i) =>
    monthSummary(entries, addMonths(current, i - HISTORY_MONTHS + 1), current),
  );

// Per category that announces a next date, its entry with the latest booking day (the first in
// the list on equal days): its next appointment is expected to cost what this one did.
function latestAnnouncing(entries: DiaryEntry[]): DiaryEntry[] {
  const latest = new Map<string, { entry: DiaryEntry; day: string }>();
  for (const entry of entries) {
    const mapping = mappingOf(entry);
    if (!mapping?.nextField) continue;
    const day = startOf(entry, mapping, dayOfValue);
    if (day === null) continue;
    const known = latest.get(entry.category);
    if (!known || day > known.day) latest.set(entry.category, { entry, day });
  }
  return [...latest.values()].map(({ entry }) => entry);
}

export function forecast(entries: DiaryEntry[], current: string): MonthSummary[] {
  const announcing = latestAnnouncing(entries);
  return Array.from({ length: FORECAST_MONTHS }, (_, i) => {
    const month = addMonths(current, i + 1);
    const totals = new Totals();
    for (const entry of entries) {
      const mapping = mappingOf(entry);
      const day = mapping && startOf(entry, mapping, dayOfValue);
      const amount = mapping && amountOf(entry, mapping);
      if (!mapping || !day || amount === null) continue;
      const booked = day.slice(0, 7);
      const end = endMonthOf(entry, mapping);
      const counts = mapping.monthly ? booked <= month && (end === null || month <= end) : booked === month;
      if (counts) totals.add(entry.category, amount);
    }
    for (const entry of announcing) {
      const mapping = mappingOf(entry)!;
      const amount = amountOf(entry, mapping);
      if (amount !== null && monthOfValue(entry[mapping.nextField!]) === month)
        totals.add(entry.category, amount);
    }
    return totals.summary(month);
  });
}

export const hasAnyCost = (entries: DiaryEntry[]): boolean =>
  entries.some((entry) => {
    const mapping = mappingOf(entry);
    return mapping !== null && amountOf(entry, mapping) !== null;
  });

export function selectedSummary(entries: DiaryEntry[], month: string, current: string): MonthSummary {
  if (month <= current) return monthSummary(entries, month, current);
  return forecast(entries, current).find((s) => s.month === month) ?? { month, total: 0, byCategory: [] };
}

/** The change against the previous month in whole percent (halves up), or null when not shown. */
export function changeFromPrevious(entries: DiaryEntry[], month: string, current: string): number | null {
  if (month > current) return null;
  const selected = monthSummary(entries, month, current).total;
  const previous = monthSummary(entries, addMonths(month, -1), current).total;
  if (selected <= 0 || previous <= 0) return null;
  return Math.round(((selected - previous) / previous) * 100);
}

const MINUS = '\u2212';

export const changeText = (change: number): string => `${change < 0 ? MINUS : '+'}${Math.abs(change)}%`;

/** The share of the month's largest category that a bar of the split shows, at least 2 %. */
export const barShare = (amount: number, largest: number): number =>
  largest > 0 ? Math.max(2, (amount / largest) * 100) : 2;
