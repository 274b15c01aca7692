// Instants from the backend, shown in the user's locale. A timestamp without a zone designator is
// a UTC instant, so it is read as one instead of as local time.

import { formatDate, formatDateTime } from './date-format';

const HAS_ZONE = /(?:Z|[+-]\d{2}:?\d{2})$/i;

/** Now, as the backend writes instants. */
export const isoNow = (): string => new Date().toISOString();

/** The instant of a backend timestamp, or null when the text does not parse. */
export function parseBackendInstant(text: string | null | undefined): Date | null {
  if (!text) return null;
  const withZone = /T\d{2}:\d{2}/.test(text) && !HAS_ZONE.test(text) ? `${text}Z` : text;
  const date = new Date(withZone);
  return Number.isNaN(date.getTime()) ? null : date;
}

/** The local date of an instant in the interface's date style ("" when it does not parse). */
export function localDate(text: string | null | undefined, locale: string): string {
  const date = parseBackendInstant(text);
  return date ? formatDate(date, locale) : '';
}

/** The medium date and short time of an instant, or null when it does not parse. */
export function localDateTime(text: string | null | undefined, locale: string): string | null {
  const date = parseBackendInstant(text);
  return date ? formatDateTime(date, locale) : null;
}
