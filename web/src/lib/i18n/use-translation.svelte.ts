// Translation for components: `t` reads a reactive copy of the current dictionary, so markup that
// calls it follows a change of language.

import { translations, translate, type TranslateFn } from './translation';
import type { Dictionary } from './dictionary';

class TranslationState {
  #dictionary = $state.raw<Dictionary>({});

  constructor() {
    translations.subscribe((dictionary) => (this.#dictionary = dictionary));
  }

  get dictionary(): Dictionary {
    return this.#dictionary;
  }
}

const state = new TranslationState();

export function useTranslation(): { t: TranslateFn } {
  return { t: (key, params) => translate(state.dictionary, key, params) };
}
