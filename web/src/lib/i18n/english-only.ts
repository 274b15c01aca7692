// Texts that stay English: the other dictionaries may leave them out, and English is shown. An
// entry covers every key below it; `translatedIn` names the languages that do translate it.

import type { LanguageCode } from './languages';

export interface EnglishOnlyEntry {
  key: string;
  translatedIn?: readonly LanguageCode[];
}

export const ENGLISH_ONLY: readonly EnglishOnlyEntry[] = [
  { key: 'horseSelect' },
  { key: 'pointsEditor' },
  { key: 'emailVerificationPage' },
  { key: 'signingOutPage' },
  { key: 'badgesPage' },
];

export const isEnglishOnly = (key: string, language: LanguageCode): boolean =>
  ENGLISH_ONLY.some(
    (entry) =>
      (key === entry.key || key.startsWith(`${entry.key}.`)) && !entry.translatedIn?.includes(language),
  );
