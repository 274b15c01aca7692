// What the home dashboard derives from the user's horses and analyses: the usable analyses, the
// last of them, the horse in evidence and the line that tells when the last analysis ran.

import type { TranslateFn } from '$lib/i18n';
import type { Analysis } from '$lib/services/analysis';
import { formatHorseBreed, HORSE_BREEDS } from '$lib/services/horse-reference';
import type { Horse } from '$lib/services/horses';

const USABLE = new Set(['completed', 'warning']);

export const usableAnalyses = (analyses: readonly Analysis[]): Analysis[] =>
  analyses.filter((analysis) => USABLE.has(analysis.status ?? ''));

/** A backend time in milliseconds; a time without a zone designator is UTC. NaN when unreadable. */
export function instant(text: string | undefined): number {
  if (!text) return Number.NaN;
  const zoned = /(?:[zZ]|[+-]\d\d:?\d\d)$/.test(text) || !text.includes('T');
  return Date.parse(zoned ? text : `${text}Z`);
}

const orderOf = (text: string | undefined): number => {
  const time = instant(text);
  return Number.isNaN(time) ? -Infinity : time;
};

export function lastAnalysis(usable: readonly Analysis[]): Analysis | null {
  let last: Analysis | null = null;
  for (const analysis of usable)
    if (!last || orderOf(analysis.createdAt) > orderOf(last.createdAt)) last = analysis;
  return last;
}

/**
 * The own horse with the most usable analyses (the first listed among equals); without any
 * usable analysis, the oldest own horse.
 */
export function horseInEvidence(horses: readonly Horse[], usable: readonly Analysis[]): Horse | null {
  const own = horses.filter((horse) => horse.isShared !== true);
  if (own.length === 0) return null;
  if (usable.length === 0) {
    return own.reduce((oldest, horse) =>
      orderOf(horse.createdAt) < orderOf(oldest.createdAt) ? horse : oldest,
    );
  }
  const counts = new Map<string, number>();
  for (const analysis of usable) {
    if (analysis.horseId) counts.set(analysis.horseId, (counts.get(analysis.horseId) ?? 0) + 1);
  }
  return own.reduce((best, horse) =>
    (counts.get(horse.horseId) ?? 0) > (counts.get(best.horseId) ?? 0) ? horse : best,
  );
}

export function lastAnalysisText(
  analysis: Analysis,
  horses: readonly Horse[],
  t: TranslateFn,
  locale: string,
): string {
  const name =
    analysis.horseName ||
    horses.find((horse) => horse.horseId === analysis.horseId)?.name ||
    t('home.card2.unknownHorse');
  let date: string;
  try {
    const time = instant(analysis.createdAt);
    if (Number.isNaN(time)) throw new RangeError(`Unreadable date: ${analysis.createdAt}`);
    date = new Intl.DateTimeFormat(locale, { dateStyle: 'medium', timeStyle: 'short' }).format(time);
  } catch (error) {
    console.error('Error formatting date:', error);
    date = t('home.card2.recently');
  }
  return `${name} ${t('home.analyzedOn')} ${date}`;
}

/**
 * A breed as a badge shows it: a listed breed by its name in the user's language, any other text
 * with only its first letter in upper case.
 */
export function breedBadgeText(breed: string, t: TranslateFn): string {
  if ((HORSE_BREEDS as readonly string[]).includes(breed.toLowerCase())) return formatHorseBreed(breed, t);
  return breed.charAt(0).toUpperCase() + breed.slice(1).toLowerCase();
}
