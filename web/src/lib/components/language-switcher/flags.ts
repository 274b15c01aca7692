// The language menu's flag and short code of each language.

import type { LanguageCode } from '$lib/i18n';

export interface LanguageMark {
  /** The flag image, or null when the language has none (the short code stands in). */
  flag: string | null;
  short: string;
}

export const LANGUAGE_MARKS: Record<LanguageCode, LanguageMark> = {
  en: { flag: '/images/languages/united-kingdom-usa.png', short: 'EN' },
  it: { flag: '/images/languages/italy.png', short: 'IT' },
  de: { flag: '/images/languages/germany.png', short: 'DE' },
  fr: { flag: '/images/languages/france.png', short: 'FR' },
  es: { flag: '/images/languages/spain.png', short: 'ES' },
  nl: { flag: '/images/languages/netherlands.png', short: 'NL' },
  pt: { flag: '/images/languages/portugal.png', short: 'PT' },
  sv: { flag: '/images/languages/sweden.png', short: 'SV' },
  pl: { flag: '/images/languages/poland.png', short: 'PL' },
  no: { flag: '/images/languages/norway.png', short: 'NO' },
  da: { flag: '/images/languages/danish.png', short: 'DA' },
};
