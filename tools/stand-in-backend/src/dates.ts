// Calendar helpers. Calendar dates travel as YYYY-MM-DD texts and weeks run Monday to Sunday, UTC.

export const DAY_MS = 86_400_000;

export const dayText = (ms: number): string => new Date(ms).toISOString().slice(0, 10);

// Milliseconds of a YYYY-MM-DD text at midnight UTC, or null when it is no real date.
export function parseDay(text: string): number | null {
  const m = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!m) return null;
  const ms = Date.UTC(Number(m[1]), Number(m[2]) - 1, Number(m[3]));
  return dayText(ms) === text ? ms : null;
}

export function mondayOf(ms: number): number {
  const day = new Date(ms);
  const start = Date.UTC(day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate());
  return start - ((day.getUTCDay() + 6) % 7) * DAY_MS;
}

// ISO 8601 week number of the week that starts on the given Monday.
export function isoWeekNumber(mondayMs: number): number {
  const thursday = new Date(mondayMs + 3 * DAY_MS);
  const yearStart = Date.UTC(thursday.getUTCFullYear(), 0, 1);
  return Math.floor((thursday.getTime() - yearStart) / DAY_MS / 7) + 1;
}
