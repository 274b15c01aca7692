// The translation module: eleven languages, English built in and the others loaded on demand.

export { type Dictionary, type TranslationParams } from './dictionary';
export { ENGLISH_ONLY, isEnglishOnly } from './english-only';
export {
  LOCALE_TAGS,
  SUPPORTED_LANGUAGES,
  isLanguageCode,
  type Language,
  type LanguageCode,
} from './languages';
export {
  LANGUAGE_STORAGE_KEY,
  browserLanguage,
  currentLanguage,
  englishDictionary,
  storedLanguage,
  t,
  translations,
  type CurrentLanguage,
  type TranslateFn,
} from './translation';
export { useTranslation } from './use-translation.svelte';
