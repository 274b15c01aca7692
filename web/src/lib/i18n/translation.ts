// The current language and its dictionary. English is built in and shown until another language
// has loaded; the other languages are separate chunks, loaded when chosen. A choice is kept in
// local storage; reporting it to the backend is the work of services/locale-report.

import { derived, writable, type Readable } from 'svelte/store';
import {
  fillPlaceholders,
  lookup,
  mergeOntoEnglish,
  type Dictionary,
  type TranslationParams,
} from './dictionary';
import englishDictionary from './dictionaries/en/index';
import { isLanguageCode, type LanguageCode } from './languages';

export { englishDictionary };

export const LANGUAGE_STORAGE_KEY = 'pelmora-language';

type DictionaryModule = { default?: Dictionary } & Dictionary;

const otherLanguages = import.meta.glob<DictionaryModule>([
  './dictionaries/*/index.ts',
  '!./dictionaries/en/index.ts',
]);

function storage(): Storage | null {
  try {
    return localStorage;
  } catch {
    return null;
  }
}

/** The language chosen on this device, as stored: possibly not one of ours. */
export const storedLanguage = (): string | null => storage()?.getItem(LANGUAGE_STORAGE_KEY) ?? null;
/** The system's language tag (`nl-BE`), when the page knows it. */
export const browserLanguage = (): string | undefined =>
  typeof navigator === 'undefined' ? undefined : navigator.language || undefined;

function initialLanguage(): LanguageCode {
  const stored = storedLanguage();
  if (isLanguageCode(stored)) return stored;
  const primary = browserLanguage()?.split('-')[0];
  return isLanguageCode(primary) ? primary : 'en';
}

/** The current dictionary: English until another language has loaded. */
export const translations = writable<Dictionary>(englishDictionary);

const initial = initialLanguage();
const language = writable<LanguageCode>(initial);

// Only the language shown keeps its merged dictionary (a whole tree laid over English): one that is
// no longer shown, or was overtaken while loading, is built again should it be chosen again.
let shown: { code: LanguageCode; dictionary: Dictionary } = { code: 'en', dictionary: englishDictionary };
let loads = 0;

async function buildDictionary(code: LanguageCode): Promise<Dictionary> {
  if (code === 'en') return englishDictionary;
  if (shown.code === code) return shown.dictionary;
  const load = otherLanguages[`./dictionaries/${code}/index.ts`];
  if (!load) throw new Error(`No dictionary for '${code}'`);
  const module = await load();
  return mergeOntoEnglish(englishDictionary, module.default ?? module);
}

// The language and its texts change together once the dictionary is there; a later choice made
// while an earlier one was loading wins. Answers whether this language is the one now shown.
async function loadLanguage(code: LanguageCode): Promise<boolean> {
  const ticket = ++loads;
  let dictionary: Dictionary;
  try {
    dictionary = await buildDictionary(code);
  } catch (error) {
    if (ticket !== loads) return false;
    console.error(`Failed to load language '${code}', using English`, error);
    shown = { code: 'en', dictionary: englishDictionary };
    translations.set(englishDictionary);
    language.set('en');
    return false;
  }
  if (ticket !== loads) return false;
  shown = { code, dictionary };
  translations.set(dictionary);
  language.set(code);
  return true;
}

export interface CurrentLanguage extends Readable<LanguageCode> {
  /**
   * Keeps the choice and switches to it once its dictionary has loaded. Answers false when the
   * dictionary could not load (English is shown) or a later choice overtook this one.
   */
  set(code: LanguageCode): Promise<boolean>;
  /** Forgets the choice and goes back to English. */
  reset(): Promise<void>;
}

export const currentLanguage: CurrentLanguage = {
  subscribe: language.subscribe,
  async set(code) {
    storage()?.setItem(LANGUAGE_STORAGE_KEY, code);
    return loadLanguage(code);
  },
  async reset() {
    storage()?.removeItem(LANGUAGE_STORAGE_KEY);
    await loadLanguage('en');
  },
};

export type TranslateFn = (key: string, params?: TranslationParams) => string;

/** Looks a key up in the current dictionary; a key without a text answers itself. */
export const t: Readable<TranslateFn> = derived(translations, (dictionary): TranslateFn => {
  return (key, params = {}) => {
    let text = lookup(dictionary, key) ?? key;
    for (const [name, value] of Object.entries(params)) text = text.replaceAll(`{${name}}`, String(value));
    return text;
  };
});

/** The lookup of components: the current dictionary, then English, with a warning for a missing key. */
export function translate(dictionary: Dictionary, key: string, params?: TranslationParams): string {
  const text = lookup(dictionary, key) ?? lookup(englishDictionary, key);
  if (text === undefined) {
    console.warn(`Translation key not found: ${key}`);
    return key;
  }
  return params ? fillPlaceholders(text, params) : text;
}

// A language other than English chosen earlier (or the system's) loads while English is shown.
if (initial !== 'en') void loadLanguage(initial);
