// How the diary tab shows entries: who may change one, which ones a search keeps, and the text of
// each value.

import type { DiaryCategory, DiaryEntry, DiaryFieldDefinition } from '$lib/services/diary';
import { readAmount } from '$lib/components/horse-expenses/expenses';
import { readDay } from '$lib/services/diary';
import { readRange } from './diary-form';

export const SEARCH_LIMIT = 100;
const CUT_AT = 20;

type Translate = (key: string) => string;

export interface EntryAccess {
  readOnly: boolean;
  shared: boolean;
  userId: string | null;
}

export const canChangeEntry = (entry: DiaryEntry, access: EntryAccess): boolean =>
  !access.readOnly && (!access.shared || (access.userId !== null && entry.createdByUserId === access.userId));

export const normaliseSearch = (query: string): string => query.slice(0, SEARCH_LIMIT).trim().toLowerCase();

/** True when a field's text, or the translated label of one of its chosen options, holds the query. */
export function entryMatches(config: DiaryCategory, entry: DiaryEntry, query: string, t: Translate): boolean {
  return config.fields.some((field) => {
    const stored = entry[field.key];
    if (!stored) return false;
    if (stored.toLowerCase().includes(query)) return true;
    const chosen = stored.split(',').map((value) => value.trim());
    return (field.options ?? []).some(
      (option) => chosen.includes(option.value) && t(option.label).toLowerCase().includes(query),
    );
  });
}

/** The entries a search keeps in a category: all when its title matches. */
export function visibleEntries(
  config: DiaryCategory,
  entries: DiaryEntry[],
  query: string,
  t: Translate,
): DiaryEntry[] {
  if (!query || t(config.title).toLowerCase().includes(query)) return entries;
  return entries.filter((entry) => entryMatches(config, entry, query, t));
}

const cut = (text: string) => (text.length > CUT_AT ? `${text.slice(0, CUT_AT)}...` : text);

export interface ValueFormat {
  t: Translate;
  locale: string;
  isPrice: boolean;
  money: (amount: number) => string;
}

function dayText(day: string | null, locale: string, style: 'medium' | 'short'): string | null {
  if (!day) return null;
  const [year = 0, month = 1, date = 1] = day.split('-').map(Number);
  return new Intl.DateTimeFormat(locale, { dateStyle: style }).format(new Date(year, month - 1, date, 12));
}

export function valueText(
  field: DiaryFieldDefinition,
  stored: string | null | undefined,
  f: ValueFormat,
): string {
  if (!stored) return f.t(field.emptyLabel ?? 'common.na');
  if (f.isPrice) {
    const amount = readAmount(stored);
    return amount === null ? stored : f.money(amount);
  }
  const labelOf = (value: string) => field.options?.find((option) => option.value === value)?.label;
  switch (field.type) {
    case 'date':
      return cut(dayText(readDay(stored.split('T')[0]), f.locale, 'medium') ?? f.t('common.na'));
    case 'daterange': {
      const range = readRange(stored);
      if (!range) return f.t('common.na');
      return cut(`${dayText(range.start, f.locale, 'short')} - ${dayText(range.end, f.locale, 'short')}`);
    }
    case 'select': {
      const label = labelOf(stored);
      return cut(label ? f.t(label) : stored);
    }
    case 'multiselect': {
      const chosen = stored
        .split(',')
        .map((value) => value.trim())
        .filter(Boolean);
      const known = (field.options ?? []).filter((option) => chosen.includes(option.value));
      const unknown = chosen.filter((value) => !labelOf(value));
      return [...known.map((option) => f.t(option.label)), ...unknown].join(', ');
    }
    default:
      return cut(stored);
  }
}
