// Day and short month name in the locale of the chosen language, as the lists of waiting videos
// show them.
export const shortDate = (time: number, locale: string): string =>
  new Date(time).toLocaleDateString(locale, { day: 'numeric', month: 'short' });
