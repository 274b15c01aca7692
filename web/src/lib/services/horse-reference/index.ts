// What the horse pages share: coat colours and breeds, the currency preference, the horse of the week.

export * from './lists';
export * from './currencies';
export { currencyOptions, currencySymbol, formatCurrency, type CurrencyOption } from './currency-format';
export {
  CurrencyPreference,
  currencyPreference,
  type CurrencyProfile,
  type ProfileLoader,
} from './currency-preference.svelte';
export { getHorseOfTheWeek, selectHorseOfTheWeek, type HorseOfTheWeek } from './horse-of-the-week';
