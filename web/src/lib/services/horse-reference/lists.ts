// The coat colours and breeds that the horse form offers. Values are stored on the horse record as
// they stand (lower case, with spaces); a horse may also carry any other text.

import type { TranslateFn } from '$lib/i18n';

export const HORSE_COLORS = [
  'bay',
  'dark bay',
  'seal brown',
  'black',
  'chestnut',
  'liver chestnut',
  'gray',
  'roan',
  'dun',
  'buckskin',
  'palomino',
  'grullo',
  'cremello',
  'perlino',
  'silver',
  'pinto',
  'spotted',
  'white',
  'other',
] as const;

export const HORSE_BREEDS = [
  'akhal-teke',
  'american saddlebred',
  'andalusian',
  'anglo-arabian',
  'appaloosa',
  'arabian',
  'ardennes',
  'bardigiano',
  'barock pinto',
  'belgian draft',
  'belgian warmblood',
  'breton',
  'camargue',
  'cleveland bay',
  'clydesdale',
  'connemara pony',
  'criollo',
  'danish warmblood',
  'dole',
  'don horse',
  'falabella',
  'finnhorse',
  'fjord horse',
  'friesian',
  'gelderlander',
  'gotland pony',
  'gypsy vanner',
  'hackney',
  'haflinger',
  'hanoverian',
  'holsteiner',
  'hucul',
  'icelandic horse',
  'irish draught',
  'irish sport horse',
  'italian saddle horse',
  'italian trotter',
  'knabstrupper',
  'konik',
  'kwpn',
  'lipizzaner',
  'lusitano',
  'mangalarga marchador',
  'maremmano',
  'marwari',
  'miniature horse',
  'missouri fox trotter',
  'morgan',
  'murgese',
  'mustang',
  'new forest pony',
  'noriker',
  'oldenburg',
  'paint horse',
  'paso fino',
  'percheron',
  'peruvian paso',
  'pura raza española',
  'quarter horse',
  'rocky mountain horse',
  'selle français',
  'shetland pony',
  'shire',
  'standardbred',
  'suffolk punch',
  'swedish warmblood',
  'tennessee walking horse',
  'thoroughbred',
  'trakehner',
  'vladimir heavy draft',
  'warmblood',
  'welsh pony',
  'westphalian',
  'zangersheide',
  'other',
] as const;

export type HorseColor = (typeof HORSE_COLORS)[number];
export type HorseBreed = (typeof HORSE_BREEDS)[number];

export interface ReferenceOption {
  value: string;
  name: string;
}

const capitalised = (text: string): string => text.charAt(0).toUpperCase() + text.slice(1);

function formatListValue(
  list: readonly string[],
  family: string,
  value: string | null | undefined,
  translate: TranslateFn,
): string {
  if (!value) return '';
  const known = value.toLowerCase();
  return list.includes(known) ? translate(`${family}.${known}`) : capitalised(value);
}

/** The translated name of a listed colour (in any letter case), else the text with a capital. */
export const formatHorseColor = (value: string | null | undefined, translate: TranslateFn): string =>
  formatListValue(HORSE_COLORS, 'horses.lists.colors', value, translate);

/** The translated name of a listed breed (in any letter case), else the text with a capital. */
export const formatHorseBreed = (value: string | null | undefined, translate: TranslateFn): string =>
  formatListValue(HORSE_BREEDS, 'horses.lists.breeds', value, translate);

// Options sorted by their names in the user's language, "other" always last whatever it reads.
function options(
  list: readonly string[],
  family: string,
  translate: TranslateFn,
  localeTag: string,
): ReferenceOption[] {
  const collator = new Intl.Collator(localeTag);
  const named = list.map((value) => ({ value, name: translate(`${family}.${value}`) }));
  const other = named.filter((option) => option.value === 'other');
  const rest = named.filter((option) => option.value !== 'other');
  return [...rest.sort((a, b) => collator.compare(a.name, b.name)), ...other];
}

export const getHorseColorOptions = (translate: TranslateFn, localeTag: string): ReferenceOption[] =>
  options(HORSE_COLORS, 'horses.lists.colors', translate, localeTag);

export const getHorseBreedOptions = (translate: TranslateFn, localeTag: string): ReferenceOption[] =>
  options(HORSE_BREEDS, 'horses.lists.breeds', translate, localeTag);
