import { describe, expect, it } from 'vitest';
import { DIARY_CATEGORIES, type DiaryEntry } from '$lib/services/diary';
import { canChangeEntry, valueText, visibleEntries } from './diary-view';

const labels: Record<string, string> = {
  'diary.categories.boarding.title': 'Boarding',
  'diary.categories.boarding.options.full_livery': 'Full livery',
  'diary.options.hay': 'Hay',
  'diary.options.turnout': 'Turnout',
  'diary.categories.boarding.ongoing': 'Ongoing',
  'common.na': 'N/A',
};
const t = (key: string) => labels[key] ?? key;
const entry = (fields: Partial<DiaryEntry>): DiaryEntry => ({
  diaryId: 'd1',
  horseId: 'h1',
  category: 'boarding',
  createdAt: '2025-01-01T00:00:00Z',
  updatedAt: '2025-01-01T00:00:00Z',
  createdByUserId: 'lena',
  ...fields,
});
const { boarding } = DIARY_CATEGORIES;
const field = (key: string) => boarding.fields.find((f) => f.key === key)!;
const format = { t, locale: 'en-GB', isPrice: false, money: (n: number) => `€${n}` };

describe('the diary tab', () => {
  it.each([
    [{ readOnly: false, shared: false, userId: 'demo' }, true],
    [{ readOnly: false, shared: true, userId: 'demo' }, false],
    [{ readOnly: false, shared: true, userId: 'lena' }, true],
    [{ readOnly: true, shared: false, userId: 'lena' }, false],
  ])('lets %j change an entry of Lena: %s', (access, allowed) => {
    expect(canChangeEntry(entry({}), access)).toBe(allowed);
  });

  it('finds an entry by the translated label of a stored option, and all entries by the title', () => {
    const entries = [entry({ diaryId: 'a', field2: 'full_livery' }), entry({ diaryId: 'b', field1: 'Hof' })];
    expect(visibleEntries(boarding, entries, 'full liv', t).map((e) => e.diaryId)).toEqual(['a']);
    expect(visibleEntries(boarding, entries, 'hof', t).map((e) => e.diaryId)).toEqual(['b']);
    expect(visibleEntries(boarding, entries, 'board', t)).toHaveLength(2);
    expect(visibleEntries(boarding, entries, 'nothing', t)).toEqual([]);
  });

  it('shows values by their type', () => {
    expect(valueText(field('field4'), null, format)).toBe('Ongoing');
    expect(valueText(field('field6'), 'turnout,hay,sauna', format)).toBe('Hay, Turnout, sauna');
    expect(valueText(field('field2'), 'full_livery', format)).toBe('Full livery');
    expect(valueText(field('field3'), '2025-13-01', format)).toBe('N/A');
    expect(valueText(field('field7'), 'Giulia Neri, yard manager', format)).toBe('Giulia Neri, yard ma...');
    expect(valueText(field('field5'), '1 250,50', { ...format, isPrice: true })).toBe('€1250.5');
    expect(valueText(field('field5'), 'about 300', { ...format, isPrice: true })).toBe('about 300');
  });
});
