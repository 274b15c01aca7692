// Dates as the interface shows them: one style on every screen, the medium date (with the short
// time where a moment matters) in the locale of the chosen language (`LOCALE_TAGS`), so that a
// German page never shows an American date.

/** The medium date style of `locale`. */
export const formatDate = (date: Date | number, locale: string): string =>
  new Intl.DateTimeFormat(locale, { dateStyle: 'medium' }).format(date);

/** The medium date and short time of `locale`. */
export const formatDateTime = (date: Date | number, locale: string): string =>
  new Intl.DateTimeFormat(locale, { dateStyle: 'medium', timeStyle: 'short' }).format(date);

/** The date of a text in the medium style of `locale`; the text itself when it is no readable date. */
export function formatDateMedium(text: string, locale: string): string {
  const date = new Date(text);
  return Number.isNaN(date.getTime()) ? text : formatDate(date, locale);
}

/** The short date and short time of `locale`, for the moments of a conversation. */
export const formatDateTimeShort = (date: Date | number, locale: string): string =>
  new Intl.DateTimeFormat(locale, { dateStyle: 'short', timeStyle: 'short' }).format(date);
