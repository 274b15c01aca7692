import { describe, expect, it } from 'vitest';
import type { Dictionary } from '$lib/i18n';
import german from '$lib/i18n/dictionaries/de/index';
import { lookup } from '$lib/i18n/dictionary';
import { englishDictionary, translate } from '$lib/i18n/translation';
import {
  formatHorseBreed,
  formatHorseColor,
  getHorseBreedOptions,
  getHorseColorOptions,
  HORSE_BREEDS,
  HORSE_COLORS,
} from './lists';

const translator = (dictionary: Dictionary) => (key: string) => translate(dictionary, key);
const english = translator(englishDictionary);

describe('colour and breed names', () => {
  it.each([
    { value: 'Dark Bay', shown: 'Dark bay' },
    { value: 'SPOTTED', shown: 'Spotted (Appaloosa)' },
    { value: 'piebald', shown: 'Piebald' },
    { value: 'light dapple', shown: 'Light dapple' },
    { value: '', shown: '' },
    { value: null, shown: '' },
  ])('the colour $value reads $shown', ({ value, shown }) => {
    expect(formatHorseColor(value, english)).toBe(shown);
  });

  it.each([
    { value: 'kwpn', shown: 'KWPN (Dutch Warmblood)' },
    { value: 'Selle Français', shown: 'Selle Français' },
    { value: 'akhal-teke', shown: 'Akhal-Teke' },
    { value: 'noriker cross', shown: 'Noriker cross' },
  ])('the breed $value reads $shown', ({ value, shown }) => {
    expect(formatHorseBreed(value, english)).toBe(shown);
  });

  it('uses the language of the translation', () => {
    expect(formatHorseColor('Dark Bay', translator(german))).toBe('Dunkelbrauner');
    expect(formatHorseBreed('thoroughbred', translator(german))).toBe('Englisches Vollblut');
  });

  it('every listed value has an English name', () => {
    const missing = [
      ...HORSE_COLORS.map((value) => `horses.lists.colors.${value}`),
      ...HORSE_BREEDS.map((value) => `horses.lists.breeds.${value}`),
    ].filter((key) => lookup(englishDictionary, key) === undefined);
    expect(missing).toEqual([]);
  });
});

describe('options', () => {
  it('sorts the colours by their German names, and "other" comes last although "Andere" sorts first', () => {
    const options = getHorseColorOptions(translator(german), 'de-DE');
    expect(options.slice(0, 3)).toEqual([
      { value: 'bay', name: 'Brauner' },
      { value: 'buckskin', name: 'Buckskin' },
      { value: 'cremello', name: 'Cremello' },
    ]);
    expect(options.at(-1)).toEqual({ value: 'other', name: 'Andere' });
    expect(options).toHaveLength(HORSE_COLORS.length);
  });

  it('sorts with the locale’s rules', () => {
    const names = getHorseBreedOptions(english, 'en-US').map((option) => option.name);
    expect(names.indexOf('Selle Français')).toBeLessThan(names.indexOf('Shetland Pony'));
    expect(names.slice(0, 2)).toEqual(['Akhal-Teke', 'American Saddlebred']);
    expect(names.at(-1)).toBe('Other');
  });
});
