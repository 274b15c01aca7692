import { CalendarDate } from '@internationalized/date';
import { render } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import Calendar from './calendar.svelte';

const labels = { previousMonth: 'Previous', nextMonth: 'Next', month: 'Month', year: 'Year' };

function grid(locale: string, year: number, month: number, numberOfMonths = 1) {
  const { container } = render(Calendar, {
    props: {
      placeholder: new CalendarDate(year, month, 1),
      locale,
      labels,
      numberOfMonths,
      fixedWeeks: true,
    },
  });
  const months = [...container.querySelectorAll('[data-slot="calendar-month"]')].map((month) => ({
    weekdays: [...month.querySelectorAll('thead th')].map((cell) => cell.textContent?.trim()),
    weeks: [...month.querySelectorAll('tbody tr')].map((row) =>
      [...row.querySelectorAll('[data-slot="calendar-day"]')].map((day) => ({
        day: Number(day.textContent),
        outside: day.hasAttribute('data-outside-month'),
      })),
    ),
  }));
  return { months, container };
}

describe.each(['UTC', 'Europe/Rome', 'America/Los_Angeles'])('the weeks of a month in %s', (zone) => {
  const saved = process.env.TZ;
  afterEach(() => {
    if (saved === undefined) delete process.env.TZ;
    else process.env.TZ = saved;
  });

  it.each([
    // March 2024 changes the clock in Europe (31st) and in America (10th); November 2024 in America (3rd).
    ['it-IT', 2024, 3, 'lun', 26],
    ['en-US', 2024, 3, 'Sun', 25],
    ['de-DE', 2024, 11, 'Mo', 28],
    ['en-US', 2024, 11, 'Sun', 27],
    ['en-GB', 2024, 2, 'Mon', 29],
  ])(
    '%s: %i-%i starts its weeks on %s, after day %i of the month before',
    (locale, year, month, first, lead) => {
      process.env.TZ = zone;
      const [shown] = grid(locale, year, month).months;
      expect(shown?.weekdays[0]?.toLowerCase()).toBe(first.toLowerCase());
      expect(shown?.weeks).toHaveLength(6);
      for (const week of shown?.weeks ?? []) expect(week).toHaveLength(7);
      const days = shown?.weeks.flat() ?? [];
      expect(days[0]).toEqual({ day: lead, outside: true });
      const inMonth = days.filter((day) => !day.outside).map((day) => day.day);
      const length = new CalendarDate(year, month, 1).calendar.getDaysInMonth(
        new CalendarDate(year, month, 1),
      );
      expect(inMonth).toEqual(Array.from({ length }, (_, index) => index + 1));
    },
  );
});

describe('several months', () => {
  it('shows consecutive months from the placeholder, each with a plain caption', () => {
    const { months, container } = grid('en-GB', 2024, 12, 3);
    expect(months).toHaveLength(3);
    const captions = [...container.querySelectorAll('[data-slot="calendar-caption"]')].map((c) =>
      c.textContent?.trim(),
    );
    expect(captions).toEqual(['December 2024', 'January 2025', 'February 2025']);
    expect(container.querySelector('select')).toBeNull();
  });
});
