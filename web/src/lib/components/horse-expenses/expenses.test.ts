import { afterEach, describe, expect, it } from 'vitest';
import type { DiaryEntry } from '$lib/services/diary';
import {
  changeFromPrevious,
  changeText,
  dayOfValue,
  forecast,
  hasAnyCost,
  history,
  monthOfValue,
  readAmount,
  selectedSummary,
} from './expenses';

let n = 0;
const entry = (category: string, fields: Partial<DiaryEntry>): DiaryEntry => ({
  diaryId: `d${++n}`,
  horseId: 'h1',
  category,
  createdAt: '2025-01-05T10:00:00Z',
  updatedAt: '',
  ...fields,
});
const boarding = (start: string, end: string | null = null, price = '300') =>
  entry('boarding', { field1: 'Yard', field3: start, field4: end, field5: price });
const totals = (summaries: { month: string; total: number }[]) =>
  Object.fromEntries(summaries.filter((s) => s.total > 0).map((s) => [s.month, s.total]));

describe('reading prices and dates', () => {
  it.each([
    ['1 250,50', 1250.5],
    ['1\u202f250,50', 1250.5],
    ['95', 95],
    ['0', null],
    ['-20', null],
    ['about 40', null],
    ['', null],
    [null, null],
  ])('reads %j as %j', (text, amount) => expect(readAmount(text)).toBe(amount));

  const zone = process.env.TZ;
  afterEach(() => {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  });

  // A calendar date and the start of a date range keep their day in every zone; only a moment
  // without a calendar date is read in local time.
  it.each(['UTC', 'Europe/Rome', 'America/Los_Angeles'])('keeps calendar days in %s', (local) => {
    process.env.TZ = local;
    expect(monthOfValue('2025-03-31')).toBe('2025-03');
    expect(dayOfValue('{"start":"2025-03-01T00:00:00.000+01:00","end":"x"}')).toBe('2025-03-01');
    expect(monthOfValue('{"end":"2025-03-01"}')).toBeNull();
    expect(monthOfValue('{broken')).toBeNull();
    expect(monthOfValue('not a date')).toBeNull();
    const lateEvening = new Date(2025, 2, 31, 23, 30);
    expect(dayOfValue(lateEvening.toISOString())).toBe('2025-03-31');
  });
});

describe('history and forecast, viewed in April 2025', () => {
  const current = '2025-04';

  it('counts an ongoing monthly cost up to now and in every forecast month', () => {
    const entries = [boarding('2025-01-10')];
    expect(totals(history(entries, current))).toEqual({
      '2025-01': 300,
      '2025-02': 300,
      '2025-03': 300,
      '2025-04': 300,
    });
    expect(history(entries, current).reduce((sum, s) => sum + s.total, 0) / 12).toBe(100);
    expect(forecast(entries, current).map((s) => s.total)).toEqual([300, 300, 300]);
  });

  it('stops a monthly cost at its end month', () => {
    const entries = [boarding('2025-01-10', '2025-02-28')];
    expect(totals(history(entries, current))).toEqual({ '2025-01': 300, '2025-02': 300 });
    expect(forecast(entries, current).map((s) => s.total)).toEqual([0, 0, 0]);
  });

  it('expects the next appointment of the latest entry only to cost the same again', () => {
    const entries = [
      entry('shoeing', { field2: '2025-04-03', field3: '2025-06-10', field5: '95' }),
      entry('shoeing', { field2: '2025-02-20', field3: '2025-05-01', field5: '80' }),
      entry('veterinary', { field1: '2025-05-12', field7: '120' }),
    ];
    expect(totals(history(entries, current))).toEqual({ '2025-02': 80, '2025-04': 95 });
    expect(forecast(entries, current).map((s) => totals([s]))).toEqual([
      { '2025-05': 120 },
      { '2025-06': 95 },
      {},
    ]);
    expect(selectedSummary(entries, '2025-05', current).byCategory).toEqual([
      { category: 'veterinary', amount: 120, entries: 1 },
    ]);
    expect(selectedSummary(entries, '2025-09', current).total).toBe(0);
    expect(changeFromPrevious(entries, '2025-05', current)).toBeNull();
  });

  it('books an unreadable date in the month of createdAt and never counts bad prices', () => {
    const entries = [
      entry('dentist', { field1: 'soon', field4: '60', createdAt: '2025-03-02T10:00:00Z' }),
      entry('dentist', { field1: '2025-04-01', field4: '0' }),
      entry('dentist', { field1: '2025-04-01', field4: '-5' }),
      entry('dentist', { field1: '2025-04-01', field4: 'free' }),
      entry('general', { field1: '2025-04-01', field4: '70' }),
    ];
    expect(totals(history(entries, current))).toEqual({ '2025-03': 60 });
    expect(hasAnyCost(entries.slice(1))).toBe(false);
  });

  it.each([
    ['100', '150', 50, '+50%'],
    ['100', '50', -50, '\u221250%'],
    ['100', '100', 0, '+0%'],
    ['40', '39', -2, '\u22122%'],
    ['0', '100', null, null],
  ])('compares %s in March with %s in April', (march, april, change, text) => {
    const entries = [
      entry('osteopath', { field1: '2025-03-10', field5: march }),
      entry('osteopath', { field1: '2025-04-10', field5: april }),
    ];
    expect(changeFromPrevious(entries, current, current)).toBe(change);
    if (change !== null) expect(changeText(change)).toBe(text);
  });
});
