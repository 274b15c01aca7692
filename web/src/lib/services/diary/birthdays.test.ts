import { describe, expect, it } from 'vitest';
import { ageInYears, isAnniversaryOn, isBirthdayToday, parseDateParts } from './birthdays';

describe('horse birthdays', () => {
  it.each([
    ['2020-02-29', 2023, 2, 28, true],
    ['2020-02-29', 2024, 2, 28, false],
    ['2020-02-29', 2024, 2, 29, true],
    ['2020-02-29', 2100, 2, 28, true],
    ['2020-05-01', 2020, 5, 1, false],
    ['2020-05-01', 2025, 5, 1, true],
    ['2020-05-01T00:00:00Z', 2025, 5, 1, true],
    ['not a date', 2025, 5, 1, false],
  ])('%s has an anniversary on %i-%i-%i: %s', (birth, year, month, day, expected) => {
    expect(isAnniversaryOn(birth, year, month, day)).toBe(expected);
  });

  it.each(['2020-13-01', '2020-00-10', '2020-01-32', '20-01-01'])('reads %s as no date', (text) => {
    expect(parseDateParts(text)).toBeNull();
  });

  // The local calendar day decides, in every zone: late evening and early morning both count.
  it('takes the local day of the moment', () => {
    expect(isBirthdayToday('2019-06-15', new Date(2025, 5, 15, 0, 5))).toBe(true);
    expect(isBirthdayToday('2019-06-15', new Date(2025, 5, 15, 23, 55))).toBe(true);
    expect(isBirthdayToday('2019-06-15', new Date(2025, 5, 16, 0, 5))).toBe(false);
  });
});

describe('ageInYears', () => {
  it.each([
    ['2020-05-01', new Date(2025, 4, 1, 0, 5), 5],
    ['2020-05-01', new Date(2025, 3, 30, 23, 55), 4],
    ['2020-02-29', new Date(2023, 1, 28, 9), 3],
    ['2020-02-29', new Date(2023, 1, 27, 9), 2],
    ['2020-02-29', new Date(2024, 1, 28, 9), 3],
    ['2025-06-01', new Date(2025, 4, 1), null],
    ['unknown', new Date(2025, 4, 1), null],
  ])('counts %s on %s as %s calendar years', (birth, moment, age) => {
    expect(ageInYears(birth, moment)).toBe(age);
  });
});
