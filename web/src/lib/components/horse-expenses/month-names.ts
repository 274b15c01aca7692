// Month names of a month key in a locale, read at noon of the month's first day so that no zone
// moves them into the month before.

const dateOf = (month: string) => {
  const [year = 0, index = 1] = month.split('-').map(Number);
  return new Date(year, index - 1, 1, 12);
};

export const longMonth = (month: string, locale: string): string =>
  new Intl.DateTimeFormat(locale, { month: 'long', year: 'numeric' }).format(dateOf(month));

export const shortMonth = (month: string, locale: string): string =>
  new Intl.DateTimeFormat(locale, { month: 'short' }).format(dateOf(month)).replaceAll('.', '');
