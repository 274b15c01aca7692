// Day and short month name in the web view's own locale, as the lists of waiting videos show them.
export const shortDate = (time: number): string =>
  new Date(time).toLocaleDateString(undefined, { day: 'numeric', month: 'short' });
