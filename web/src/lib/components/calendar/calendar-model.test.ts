import { CalendarDate } from '@internationalized/date';
import { afterEach, describe, expect, it } from 'vitest';
import type { DiaryCalendarEvent } from '$lib/services/diary';
import { diaryEntryFromFileDateLink } from '$lib/services/documents';
import type { Horse } from '$lib/services/horses';
import {
  ALL_HORSES,
  birthdayHorses,
  birthdaysOn,
  calendarLayout,
  dayAnalysesRange,
  dayMarks,
  diaryRange,
  eventsByDay,
  monthShift,
  ownedHorses,
  readDateQuery,
  reminderLink,
} from './calendar-model';

const event = (fields: Partial<DiaryCalendarEvent>): DiaryCalendarEvent => ({
  date: '2024-03-10',
  horseId: 'aurora',
  horseName: 'Aurora',
  eventType: 'vaccination',
  diaryId: 'd1',
  category: 'vaccinations',
  message: 'influenza',
  ...fields,
});

describe('the layout follows the width of the calendar area', () => {
  it.each([
    [250, 1, 32],
    [280, 1, 36],
    [575, 1, 64],
    [576, 2, 38],
    [900, 3, 40],
    [1500, 5, 40],
    [4000, 12, 45],
    [20000, 12, 64],
  ])('%i pixels show %i months with %i-pixel cells', (width, months, cellSize) => {
    expect(calendarLayout(width)).toEqual({ months, cellSize });
  });

  it.each([
    [1, 3, 1],
    [3, 1, -1],
    [1, 2, 0],
    [2, 5, 2],
    [12, 1, -5],
  ])('going from %i to %i months moves the first month back by %i', (previous, next, shift) => {
    expect(monthShift(previous, next)).toBe(shift);
  });
});

describe('the date link', () => {
  it.each([
    ['2024-02-10', '2024-02-10'],
    ['2024-13-45', '2024-12-31'],
    ['2024-02-30', '2024-02-29'],
    ['2023-02-30', '2023-02-28'],
    ['2024-00-00', '2024-01-01'],
    ['1850-06-01', '1900-01-01'],
    ['2150-06-01', '2100-12-31'],
  ])('%s opens %s', (text, day) => {
    expect(readDateQuery(text)?.toString()).toBe(day);
  });

  it.each([['2024-2-10'], ['2024-02-1'], ['2024-02-10T00:00'], [' 2024-02-10'], [''], [null]])(
    '%j is ignored',
    (text) => {
      expect(readDateQuery(text)).toBeNull();
    },
  );
});

describe.each(['UTC', 'Europe/Rome', 'America/Los_Angeles'])('calendar days in %s', (zone) => {
  const saved = process.env.TZ;
  afterEach(() => {
    if (saved === undefined) delete process.env.TZ;
    else process.env.TZ = saved;
  });

  it('asks for whole months, the last one up to the first day after it', () => {
    process.env.TZ = zone;
    expect(diaryRange(new CalendarDate(2024, 3, 31), 1)).toEqual({
      dateFrom: '2024-03-01',
      dateTo: '2024-04-01',
    });
    expect(diaryRange(new CalendarDate(2024, 11, 15), 3)).toEqual({
      dateFrom: '2024-11-01',
      dateTo: '2025-02-01',
    });
  });

  it('asks for a day of a clock change between its two UTC midnights', () => {
    process.env.TZ = zone;
    expect(dayAnalysesRange('2024-03-31')).toEqual({
      dateFrom: '2024-03-31T00:00:00.000Z',
      dateTo: '2024-04-01T00:00:00.000Z',
    });
    expect(dayAnalysesRange('2024-11-03').dateTo).toBe('2024-11-04T00:00:00.000Z');
    expect(dayAnalysesRange('2024-12-31').dateTo).toBe('2025-01-01T00:00:00.000Z');
  });
});

describe('events and marks of a day', () => {
  const events = [
    event({}),
    event({ eventType: 'document', diaryId: '', category: 'documents', message: 'Certificate' }),
    event({ eventType: 'suggestion', diaryId: 'found-1', category: 'documents', horseId: 'brisko' }),
    event({ date: '2024-04-01', eventType: 'renewal', due: true }),
  ];

  it('sorts events into reminders, files and found dates, and keeps only the chosen horse', () => {
    const all = eventsByDay(events, ALL_HORSES).get('2024-03-10');
    expect([all?.reminders.length, all?.files.length, all?.suggestions.length]).toEqual([1, 1, 1]);
    const aurora = eventsByDay(events, 'aurora').get('2024-03-10');
    expect(aurora?.suggestions).toEqual([]);
    expect(eventsByDay(events, 'aurora').get('2024-04-01')?.reminders[0]?.eventType).toBe('renewal');
  });

  it('marks a day of the month and never a day of the neighbouring month that fills its week', () => {
    const byDay = eventsByDay(events, ALL_HORSES);
    const counts = new Map([['2024-04-01', 2]]);
    const day = new CalendarDate(2024, 4, 1);
    expect(dayMarks(day, false, counts, byDay, [])).toEqual({
      analyses: true,
      reminders: true,
      files: false,
      suggestions: false,
      birthday: false,
    });
    expect(Object.values(dayMarks(day, true, counts, byDay, [])).some(Boolean)).toBe(false);
  });
});

describe('birthdays', () => {
  const leap: Horse = { horseId: 'leap', name: 'Leap', dateOfBirth: '2020-02-29' };
  const horses: Horse[] = [
    leap,
    { horseId: 'retired', name: 'Retired', dateOfBirth: '2015-02-28', isActive: false },
    { horseId: 'unknown', name: 'Unknown' },
  ];

  it('counts active horses with a birth date that pass the filter', () => {
    expect(birthdayHorses(horses, ALL_HORSES).map((horse) => horse.horseId)).toEqual(['leap']);
    expect(birthdayHorses(horses, 'unknown')).toEqual([]);
  });

  it.each([
    ['2025-02-28', true],
    ['2024-02-29', true],
    ['2024-02-28', false],
    ['2020-02-29', false],
    ['2025-03-01', false],
  ])('a horse born on 29 February has its birthday on %s: %s', (day, expected) => {
    const [year = 0, month = 0, date = 0] = day.split('-').map(Number);
    const candidates = birthdayHorses(horses, ALL_HORSES);
    expect(birthdaysOn(candidates, new CalendarDate(year, month, date)).length > 0).toBe(expected);
    expect(
      dayMarks(new CalendarDate(year, month, date), false, new Map(), new Map(), candidates).birthday,
    ).toBe(expected);
  });
});

describe('who may add and where "Go to Diary" leads', () => {
  it('offers only the horses the user owns', () => {
    const horses: Horse[] = [
      { horseId: 'a', ownerId: 'ME' },
      { horseId: 'b', ownerId: 'lena', isShared: true },
    ];
    expect(ownedHorses(horses, 'me').map((horse) => horse.horseId)).toEqual(['a']);
    expect(ownedHorses(horses, null)).toEqual([]);
  });

  it.each([
    ['2024-03-10', '/app/horses/h%201?category=shoeing&action=add&date=2024-03-10'],
    [null, '/app/horses/h%201?category=shoeing&action=add'],
  ])('with the selected day %s', (day, link) => {
    expect(reminderLink('h 1', 'shoeing', day, null)).toBe(link);
  });

  it('from a found date, leads to the form filled from it, whatever day is selected', () => {
    const reference = {
      horseId: 'aurora',
      dateId: 'found-1',
      date: '2025-06-01',
      due: true,
      title: 'Next vaccination',
      fileName: 'certificate.pdf',
    };
    expect(reminderLink('ignored', 'vaccinations', '2024-03-10', reference)).toBe(
      diaryEntryFromFileDateLink('vaccinations', reference),
    );
  });
});
