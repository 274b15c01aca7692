// The diary entry form: its starting values, the values of an entry being edited, and the entry a
// filled form becomes. Dates are local calendar dates written YYYY-MM-DD; a date range is stored
// as the local midnights of its two days, written with their offset so that the day they name
// survives a reading in any zone.

import { DOCUMENT_DATE_REMINDER_FIELDS } from '$lib/services/documents/types';
import {
  DIARY_FIELD_KEYS,
  isZonedMoment,
  localDay,
  localMidnight,
  readDay,
  type DiaryCategory,
  type DiaryEntry,
  type DiaryFieldDefinition,
  type DiaryFieldValues,
} from '$lib/services/diary';

export type FormValues = Record<string, string | number>;

export interface FilePrefill {
  dateId: string;
  date: string;
  reminderDate?: string;
  note?: string;
}

const RANGE_DAYS = 7;

function addDays(day: string, count: number): string {
  const [year = 0, month = 1, date = 1] = day.split('-').map(Number);
  return localDay(new Date(year, month - 1, date + count));
}

// A moment with its own offset names its day as written; an older one in UTC ("…Z") is read back
// as the local day it was the midnight of.
function dayOfMoment(text: unknown): string | null {
  if (typeof text !== 'string' || text === '') return null;
  if (isZonedMoment(text)) return readDay(text);
  const moment = new Date(text);
  return Number.isNaN(moment.getTime()) ? null : localDay(moment);
}

export function readRange(value: string | null | undefined): { start: string; end: string } | null {
  if (!value) return null;
  try {
    const range = JSON.parse(value) as { start?: unknown; end?: unknown };
    const start = dayOfMoment(range.start);
    const end = dayOfMoment(range.end);
    return start && end ? { start, end } : null;
  } catch {
    return null;
  }
}

function startValue(field: DiaryFieldDefinition, prefillDay: string | null, today: string): FormValues {
  switch (field.type) {
    case 'select':
    case 'multiselect':
      return { [field.key]: typeof field.defaultValue === 'string' ? field.defaultValue : '' };
    case 'date':
      if (field.defaultValue === 'none') return { [field.key]: '' };
      return { [field.key]: prefillDay ?? (field.required ? today : '') };
    case 'daterange': {
      const start = prefillDay ?? today;
      return { [`${field.key}_start`]: start, [`${field.key}_end`]: addDays(start, RANGE_DAYS) };
    }
    default:
      return { [field.key]: field.defaultValue ?? (field.type === 'number' ? 0 : '') };
  }
}

/** The values of a new entry; a required date starts on today's local date. */
export function startingValues(
  config: DiaryCategory,
  category: string,
  options: { prefillDate?: string | null; fromFile?: FilePrefill | null; now?: Date } = {},
): FormValues {
  const today = localDay(options.now);
  const prefillDay = readDay(options.prefillDate);
  const values: FormValues = {};
  for (const field of config.fields) Object.assign(values, startValue(field, prefillDay, today));
  const file = options.fromFile;
  if (!file) return values;
  const reminderField = DOCUMENT_DATE_REMINDER_FIELDS[category];
  for (const field of config.fields) {
    if (field.type === 'date') {
      values[field.key] =
        (field.key === reminderField ? readDay(file.reminderDate) : readDay(file.date)) ?? '';
    } else if (field.type === 'textarea' && field.label.endsWith('.notes') && file.note) {
      values[field.key] = file.note;
    }
  }
  return values;
}

/** The values of a stored entry, for its edit form. */
export function editingValues(config: DiaryCategory, entry: DiaryEntry, now?: Date): FormValues {
  const today = localDay(now);
  const values: FormValues = {};
  for (const field of config.fields) {
    const stored = entry[field.key];
    switch (field.type) {
      case 'select':
      case 'multiselect':
        values[field.key] = stored || (typeof field.defaultValue === 'string' ? field.defaultValue : '');
        break;
      case 'date':
        values[field.key] = stored ? (readDay(stored.split('T')[0]) ?? today) : '';
        break;
      case 'daterange': {
        const range = readRange(stored) ?? { start: today, end: addDays(today, RANGE_DAYS) };
        values[`${field.key}_start`] = range.start;
        values[`${field.key}_end`] = range.end;
        break;
      }
      default:
        values[field.key] = stored ?? (field.type === 'number' ? 0 : '');
    }
  }
  return values;
}

const blank = (value: string | number | undefined) => value === undefined || String(value).trim() === '';

/** The first required field without a value, or null. */
export function missingRequired(config: DiaryCategory, values: FormValues): DiaryFieldDefinition | null {
  for (const field of config.fields) {
    if (!field.required) continue;
    const empty =
      field.type === 'daterange'
        ? blank(values[`${field.key}_start`]) || blank(values[`${field.key}_end`])
        : blank(values[field.key]);
    if (empty) return field;
  }
  return null;
}

/**
 * The fields a filled form stores. Fields the form leaves out (a price that may not be set) keep
 * the edited entry's stored value.
 */
export function storedFields(
  config: DiaryCategory,
  values: FormValues,
  shown: (field: DiaryFieldDefinition) => boolean,
  edited?: DiaryEntry | null,
): DiaryFieldValues {
  const fields: DiaryFieldValues = Object.fromEntries(DIARY_FIELD_KEYS.map((key) => [key, null]));
  for (const field of config.fields) {
    if (!shown(field)) {
      fields[field.key] = edited?.[field.key] ?? null;
      continue;
    }
    let text: string | null;
    if (field.type === 'daterange') {
      const start = readDay(String(values[`${field.key}_start`] ?? ''));
      const end = readDay(String(values[`${field.key}_end`] ?? ''));
      text = start && end ? JSON.stringify({ start: localMidnight(start), end: localMidnight(end) }) : null;
    } else if (field.type === 'date') {
      text = readDay(String(values[field.key] ?? ''));
    } else {
      const value = values[field.key];
      text = value === 0 || value === undefined ? null : String(value);
    }
    fields[field.key] = text === '' || text === '0' ? null : text;
  }
  return fields;
}
