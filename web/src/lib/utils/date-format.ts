// Dates as the lists show them: the medium date style of the system's locale.

/** The date in the medium style; the text itself when it is no readable date. */
export function formatDateMedium(text: string): string {
  const date = new Date(text);
  return Number.isNaN(date.getTime())
    ? text
    : new Intl.DateTimeFormat(undefined, { dateStyle: 'medium' }).format(date);
}
