// The current language and its dictionary. English is built in and shown until another language
// has loaded; the other languages are separate chunks, loaded when chosen. A choice is kept in
// local storage and reported to the backend so that its e-mails use the same language.

import { derived, writable, type Readable } from 'svelte/store';
import { apiRequest } from '$lib/api/request';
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
export const LOCALE_SYNCED_KEY = 'pelmora_locale_synced';

type DictionaryModule = { default?: Dictionary } & Dictionary;

const otherLanguages = import.meta.glob<DictionaryModule>([
  './dictionaries/*/index.ts',
  '!./dictionaries/en/index.ts',
]);

function storage(kind: 'local' | 'session'): Storage | null {
  try {
    return kind === 'local' ? localStorage : sessionStorage;
  } catch {
    return null;
  }
}

const storedLanguage = (): string | null => storage('local')?.getItem(LANGUAGE_STORAGE_KEY) ?? null;
const browserLanguage = (): string | undefined =>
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

const built = new Map<LanguageCode, Dictionary>([['en', englishDictionary]]);
let loads = 0;

async function buildDictionary(code: LanguageCode): Promise<Dictionary> {
  const cached = built.get(code);
  if (cached) return cached;
  const load = otherLanguages[`./dictionaries/${code}/index.ts`];
  if (!load) throw new Error(`No dictionary for '${code}'`);
  const module = await load();
  const dictionary = mergeOntoEnglish(englishDictionary, module.default ?? module);
  built.set(code, dictionary);
  return dictionary;
}

// The language and its texts change together once the dictionary is there; a later choice made
// while an earlier one was loading wins.
async function loadLanguage(code: LanguageCode, report: boolean): Promise<void> {
  const ticket = ++loads;
  let dictionary: Dictionary;
  try {
    dictionary = await buildDictionary(code);
  } catch (error) {
    if (ticket !== loads) return;
    console.error(`Failed to load language '${code}', using English`, error);
    translations.set(englishDictionary);
    language.set('en');
    return;
  }
  if (ticket !== loads) return;
  translations.set(dictionary);
  language.set(code);
  if (report) await syncUserLocale(true);
}

export interface CurrentLanguage extends Readable<LanguageCode> {
  /** Keeps the choice and switches to it once its dictionary has loaded; reports it to the backend. */
  set(code: LanguageCode): Promise<void>;
  /** Forgets the choice and goes back to English. */
  reset(): Promise<void>;
}

export const currentLanguage: CurrentLanguage = {
  subscribe: language.subscribe,
  async set(code) {
    storage('local')?.setItem(LANGUAGE_STORAGE_KEY, code);
    await loadLanguage(code, true);
  },
  async reset() {
    storage('local')?.removeItem(LANGUAGE_STORAGE_KEY);
    await loadLanguage('en', false);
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

let syncing: Promise<void> | null = null;

async function sendLocale(): Promise<void> {
  try {
    const timeZone = Intl.DateTimeFormat().resolvedOptions().timeZone || 'UTC';
    const chosen = storedLanguage() || browserLanguage() || 'en';
    await apiRequest('/users/me/locale', { method: 'PATCH', body: { language: chosen, timeZone } });
    storage('session')?.setItem(LOCALE_SYNCED_KEY, '1');
  } catch {
    // Tried again at the next start of the signed-in layout.
  }
}

/** Reports the language and time zone once per session, or at once when forced; never fails. */
export function syncUserLocale(force = false): Promise<void> {
  if (force) return sendLocale();
  if (storage('session')?.getItem(LOCALE_SYNCED_KEY)) return Promise.resolve();
  syncing ??= sendLocale().finally(() => (syncing = null));
  return syncing;
}

// A language other than English chosen earlier (or the system's) loads while English is shown.
if (initial !== 'en') void loadLanguage(initial, false);
