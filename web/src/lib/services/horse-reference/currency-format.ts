// Amounts, symbols and names of currencies as the platform writes them in a locale.

import { COMMON_CURRENCIES, SUPPORTED_CURRENCIES, type CurrencyCode } from './currencies';

export interface CurrencyOption {
  code: CurrencyCode;
  /** The code, " · " and the display name; the code alone when the platform knows no name. */
  label: string;
}

export interface FormatOptions {
  /** Shown without decimals and in the short form ("€1K"). */
  compact?: boolean;
}

/**
 * The amount in the currency, grouped, with no decimals for a whole or compact amount and at most
 * two otherwise; the amount with two decimals and the code when the platform cannot format it.
 */
export function formatCurrency(
  amount: number,
  currency: string,
  locale: string,
  { compact = false }: FormatOptions = {},
): string {
  try {
    const whole = compact || Number.isInteger(amount);
    // A currency written with fewer decimals than two (yen) keeps its own minimum.
    const usual = new Intl.NumberFormat(locale, { style: 'currency', currency }).resolvedOptions();
    return new Intl.NumberFormat(locale, {
      style: 'currency',
      currency,
      useGrouping: 'always',
      notation: compact ? 'compact' : 'standard',
      minimumFractionDigits: whole ? 0 : Math.min(usual.minimumFractionDigits ?? 2, 2),
      maximumFractionDigits: whole ? 0 : 2,
    }).format(amount);
  } catch {
    return `${amount.toFixed(2)} ${currency}`;
  }
}

/** The currency's symbol as the platform writes it in the locale, else the code. */
export function currencySymbol(currency: string, locale: string): string {
  try {
    const parts = new Intl.NumberFormat(locale, { style: 'currency', currency }).formatToParts(0);
    return parts.find((part) => part.type === 'currency')?.value || currency;
  } catch {
    return currency;
  }
}

function displayNames(locale: string): (code: string) => string | undefined {
  try {
    const names = new Intl.DisplayNames([locale], { type: 'currency' });
    return (code) => names.of(code);
  } catch {
    return () => undefined;
  }
}

/**
 * The currency choices: `common` starts with the current currency followed by the usual ones,
 * `others` holds the rest, sorted by their names in the locale.
 */
export function currencyOptions(
  current: CurrencyCode,
  locale: string,
): { common: CurrencyOption[]; others: CurrencyOption[] } {
  const nameOf = displayNames(locale);
  const option = (code: CurrencyCode): CurrencyOption & { name: string } => {
    const name = nameOf(code);
    return { code, label: name && name !== code ? `${code} · ${name}` : code, name: name ?? code };
  };
  const plain = ({ code, label }: CurrencyOption): CurrencyOption => ({ code, label });
  const commonCodes = [...new Set<CurrencyCode>([current, ...COMMON_CURRENCIES])];
  const collator = new Intl.Collator(locale);
  const others = SUPPORTED_CURRENCIES.filter((code) => !commonCodes.includes(code))
    .map(option)
    .sort((a, b) => collator.compare(a.name, b.name));
  return { common: commonCodes.map(option).map(plain), others: others.map(plain) };
}
