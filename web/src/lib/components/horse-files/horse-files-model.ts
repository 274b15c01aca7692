// The files tab of one horse without its markup: the day shown for a document, the search, and who
// may change a document.

import { documentMatches } from '$lib/components/documents/documents-model';
import type { TranslateFn } from '$lib/i18n';
import type { HorseDocument } from '$lib/services/documents';

export const SEARCH_LIMIT = 100;

const DAY_STYLE = { year: 'numeric', month: 'short', day: 'numeric' } as const;

/**
 * A document's own date is a calendar date, shown in UTC so that it stays on its day everywhere;
 * without one, the moment it was stored is shown on the local calendar.
 */
export function horseFileDay(document: HorseDocument, locale: string | undefined): string {
  const own = document.documentDate ? new Date(`${document.documentDate.slice(0, 10)}T00:00:00Z`) : null;
  if (own && !Number.isNaN(own.getTime())) {
    return new Intl.DateTimeFormat(locale, { ...DAY_STYLE, timeZone: 'UTC' }).format(own);
  }
  const stored = new Date(document.createdAt);
  if (Number.isNaN(stored.getTime())) return document.documentDate || document.createdAt;
  return new Intl.DateTimeFormat(locale, DAY_STYLE).format(stored);
}

export function matchingHorseFiles(
  documents: readonly HorseDocument[],
  search: string,
  t: TranslateFn,
  locale: string | undefined,
): HorseDocument[] {
  const wanted = search.trim().toLowerCase();
  if (!wanted) return [...documents];
  return documents.filter((document) => documentMatches(document, wanted, t, horseFileDay(document, locale)));
}

export interface ChangeRights {
  canUpload: boolean;
  isOwner: boolean;
  userId: string | null;
}

/** The owner changes every file of the horse; a sharing user with edit rights only their own. */
export const mayChangeDocument = (document: HorseDocument, rights: ChangeRights): boolean =>
  rights.canUpload &&
  (rights.isOwner ||
    (!!rights.userId && document.uploadedByUserId?.toLowerCase() === rights.userId.toLowerCase()));
