// Horse birthdays: a birth date is a calendar date (YYYY-MM-DD), compared with local calendar days
// and never read as a moment in UTC, so a birthday does not move a day with the time zone.

export interface DateParts {
  year: number;
  month: number;
  day: number;
}

/** YYYY-MM-DD at the start of the text, or null when it is not there or out of range. */
export function parseDateParts(text: string): DateParts | null {
  const match = /^(\d{4})-(\d{2})-(\d{2})/.exec(text);
  if (!match) return null;
  const [year, month, day] = [Number(match[1]), Number(match[2]), Number(match[3])];
  if (month < 1 || month > 12 || day < 1 || day > 31) return null;
  return { year, month, day };
}

const isLeapYear = (year: number): boolean => (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;

/** True when `year`-`month`-`day` is an anniversary of the birth date (29 February: 28th in common years). */
export function isAnniversaryOn(birthDate: string, year: number, month: number, day: number): boolean {
  const birth = parseDateParts(birthDate);
  if (!birth || year <= birth.year) return false;
  const birthDay = birth.month === 2 && birth.day === 29 && !isLeapYear(year) ? 28 : birth.day;
  return month === birth.month && day === birthDay;
}

export const isBirthdayToday = (birthDate: string, moment: Date = new Date()): boolean =>
  isAnniversaryOn(birthDate, moment.getFullYear(), moment.getMonth() + 1, moment.getDate());

/**
 * Whole calendar years from the birth date to the local day of the moment, or null when the date
 * does not parse or lies ahead. A year is counted on the birthday itself (28 February for a birth
 * on 29 February in common years), never by a fixed length of year.
 */
export function ageInYears(birthDate: string, moment: Date = new Date()): number | null {
  const birth = parseDateParts(birthDate);
  if (!birth) return null;
  const [year, month, day] = [moment.getFullYear(), moment.getMonth() + 1, moment.getDate()];
  const birthDay = birth.month === 2 && birth.day === 29 && !isLeapYear(year) ? 28 : birth.day;
  const beforeBirthday = month < birth.month || (month === birth.month && day < birthDay);
  const age = year - birth.year - (beforeBirthday ? 1 : 0);
  return age >= 0 ? age : null;
}
