import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { accessFromPermission, FULL_SHARE_ACCESS, getHorseAccess, type Horse } from '$lib/services/horses';
import {
  CelebrationGate,
  celebrationPlayTime,
  celebrationTheme,
  filePrefillFromLink,
  horseAge,
  isHorseOfTheWeekNow,
  tabFromLink,
  visibleTabs,
} from './horse-page-model';

const horse = (fields: Partial<Horse> = {}): Horse => ({ horseId: 'h1', name: 'Aurora', ...fields });

describe('tabs by access', () => {
  it.each([
    ['an own horse', horse(), ['info', 'diary', 'expenses', 'analyses', 'files']],
    [
      'a share without files and finance',
      horse({
        isShared: true,
        access: { info: 'view', diary: 'edit', finance: 'none', analyses: 'view', files: 'none' },
      }),
      ['info', 'diary', 'analyses'],
    ],
    [
      'a share with files to view only',
      horse({
        isShared: true,
        access: { info: 'view', diary: 'edit', finance: 'none', analyses: 'view', files: 'view' },
      }),
      ['info', 'diary', 'analyses', 'files'],
    ],
    [
      'an older share by its permission word',
      horse({ isShared: true, permission: 'analyze' }),
      ['info', 'diary', 'expenses', 'analyses'],
    ],
    [
      'a share that hides everything but the info',
      horse({
        isShared: true,
        access: { info: 'view', diary: 'none', finance: 'none', analyses: 'none', files: 'none' },
      }),
      ['info'],
    ],
  ])('%s', (_, record, tabs) => {
    expect(visibleTabs(getHorseAccess(record))).toEqual(tabs);
  });

  it('the own record is fully open and an older share never opens its files', () => {
    expect(getHorseAccess(horse())).toBe(FULL_SHARE_ACCESS);
    expect(accessFromPermission('view').files).toBe('none');
  });

  it.each([
    ['documents', 'files'],
    ['analyses', 'analyses'],
    ['diary', 'diary'],
    ['expenses', null],
    ['files', null],
    [null, null],
  ])('the link value %s opens %s', (value, tab) => {
    expect(tabFromLink(value)).toBe(tab);
  });
});

describe('horse of the week', () => {
  const week = (weekStartDate: string, weekEndDate: string) =>
    horse({ horseOfTheWeek: { weekStartDate, weekEndDate } });

  it.each([
    ['before the start day', '2025-06-08T23:59:59Z', false],
    ['at the start day’s midnight UTC', '2025-06-09T00:00:00Z', true],
    ['on the last day', '2025-06-15T23:59:59Z', true],
    ['at midnight UTC after the last day', '2025-06-16T00:00:00Z', false],
  ])('%s', (_, now, expected) => {
    expect(isHorseOfTheWeekNow(week('2025-06-09', '2025-06-15'), new Date(now))).toBe(expected);
  });

  it('an unreadable or missing week is no week', () => {
    const now = new Date('2025-06-10T12:00:00Z');
    expect(isHorseOfTheWeekNow(week('2025-06-09', 'soon'), now)).toBe(false);
    expect(isHorseOfTheWeekNow(week('2025-04-31', '2025-06-15'), now)).toBe(false);
    expect(isHorseOfTheWeekNow(horse(), now)).toBe(false);
    expect(isHorseOfTheWeekNow(horse({ horseOfTheWeek: 'yes' }), now)).toBe(false);
  });
});

describe('celebrations', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('the horse of the week wins over its birthday; a birthday alone gives the birthday theme', () => {
    vi.setSystemTime(new Date(2025, 5, 10, 12));
    const both = horse({
      dateOfBirth: '2016-06-10',
      horseOfTheWeek: { weekStartDate: '2025-06-09', weekEndDate: '2025-06-15' },
    });
    expect(celebrationTheme(both)).toBe('confetti');
    expect(celebrationTheme(horse({ dateOfBirth: '2016-06-10' }))).toBe('birthday');
    expect(celebrationTheme(horse({ dateOfBirth: '2016-06-11' }))).toBeNull();
  });

  it('a foal of 29 February has its birthday on 28 February of a common year, never in its birth year', () => {
    const leapling = horse({ dateOfBirth: '2020-02-29' });
    expect(celebrationTheme(leapling, new Date(2023, 1, 28, 9))).toBe('birthday');
    expect(celebrationTheme(leapling, new Date(2024, 1, 28, 9))).toBeNull();
    expect(celebrationTheme(leapling, new Date(2024, 1, 29, 9))).toBe('birthday');
    expect(celebrationTheme(leapling, new Date(2020, 1, 29, 9))).toBeNull();
  });

  it('plays out before it can play again', () => {
    expect([celebrationPlayTime('confetti'), celebrationPlayTime('birthday')]).toEqual([4800, 5000]);
    const gate = new CelebrationGate();
    expect(gate.tryPlay('confetti', 1000)).toBe(true);
    expect(gate.tryPlay('confetti', 5799)).toBe(false);
    expect(gate.tryPlay('confetti', 5800)).toBe(true);
  });
});

describe('age', () => {
  it.each([
    ['the day before the birthday', '2016-04-18', new Date(2025, 3, 17, 23, 59), 8],
    ['on the birthday itself', '2016-04-18', new Date(2025, 3, 18, 0, 1), 9],
    ['a leapling on 28 February of a common year', '2020-02-29', new Date(2023, 1, 28, 8), 3],
    ['a leapling on 28 February of a leap year', '2020-02-29', new Date(2024, 1, 28, 8), 3],
    ['a leapling on 29 February of a leap year', '2020-02-29', new Date(2024, 1, 29, 8), 4],
    ['a foal born this year', '2025-01-10', new Date(2025, 5, 1), 0],
  ])('%s', (_, dateOfBirth, today, years) => {
    expect(horseAge(horse({ dateOfBirth }), today)).toBe(years);
  });

  it('without a birth date the record’s age counts, even 0; without both there is none', () => {
    expect(horseAge(horse({ age: 0 }))).toBe(0);
    expect(horseAge(horse({ age: 7 }))).toBe(7);
    expect(horseAge(horse())).toBeNull();
  });
});

describe('a link from a date found in a file', () => {
  it.each([
    ['category=shoeing&action=add&date=2025-05-01', null],
    [
      'category=vaccinations&action=add&date=2025-06-01&note=Next+dose+(c.pdf)&fromFileDate=f1&reminderDate=2025-06-01',
      { dateId: 'f1', date: '2025-06-01', reminderDate: '2025-06-01', note: 'Next dose (c.pdf)' },
    ],
    [
      'fromFileDate=f2&date=2025-06-01',
      { dateId: 'f2', date: '2025-06-01', reminderDate: undefined, note: undefined },
    ],
  ])('%s fills the form with %j', (search, prefill) => {
    expect(filePrefillFromLink(new URLSearchParams(search))).toEqual(prefill);
  });
});
