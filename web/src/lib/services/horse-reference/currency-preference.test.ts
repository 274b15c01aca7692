import { writable } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  fakeNative,
  nativeFailure,
  type FakeAnswer,
  type SentRequest,
} from '$lib/native/testing/fake-native';
import type { LanguageCode } from '$lib/i18n';
import { clearMocks } from '$lib/native/mock';
import { COMMON_CURRENCIES, regionOfLocale, SUPPORTED_CURRENCIES } from './currencies';
import { formatCurrency } from './currency-format';
import { wireBackendAsAtStart } from '../testing';
import { CurrencyPreference, type ProfileLoader } from './currency-preference.svelte';

vi.mock('$lib/services/auth/refresh', () => ({ getValidAuthToken: () => Promise.resolve('token-1') }));

let files: Record<string, string>;
let requests: SentRequest[];
let localeAnswer: () => string | null;
let accountAnswer: () => FakeAnswer;

const preferences = () => JSON.parse(files['app-preferences.json'] ?? '{}') as Record<string, unknown>;
const currencyPatches = (): unknown[] =>
  requests
    .filter((r) => r.method === 'PATCH' && r.path === '/users/me/locale')
    .map((r) => JSON.parse(r.body!) as unknown);

function preference(
  options: {
    language?: LanguageCode;
    account?: string | null;
    profile?: ProfileLoader;
    region?: string | null;
  } = {},
) {
  const loadProfile =
    options.profile ?? (() => Promise.resolve({ preferredCurrency: options.account ?? null }));
  return new CurrencyPreference({
    loadProfile,
    language: writable(options.language ?? 'en'),
    region: options.region,
  });
}

// Settles the saves that `set` and `saveToAccount` leave running.
const settle = () => new Promise((resolve) => setTimeout(resolve, 10));

beforeEach(async () => {
  await wireBackendAsAtStart();
  files = {};
  localeAnswer = () => 'en-US';
  accountAnswer = () => ({ body: { currency: 'x' } });
  vi.spyOn(console, 'error').mockImplementation(() => {});
  vi.spyOn(console, 'debug').mockImplementation(() => {});
  requests = fakeNative({
    http: () => accountAnswer(),
    commands: {
      'plugin:fs|exists': (args) => String(args.path) in files,
      'plugin:fs|read_text_file': (args) => files[String(args.path)] ?? nativeFailure('No such file'),
      'plugin:fs|write_text_file': (args) => {
        files[String(args.path)] = String(args.data);
        return null;
      },
      'plugin:fs|rename': (args) => {
        files[String(args.newPath)] = files[String(args.oldPath)] ?? nativeFailure('No such file');
        delete files[String(args.oldPath)];
        return null;
      },
      'plugin:os|locale': () => localeAnswer(),
    },
  }).requests;
});
afterEach(() => clearMocks());

describe('the current currency', () => {
  it.each([
    { region: 'CH', language: 'de', current: 'CHF' },
    { region: 'XX', language: 'de', current: 'EUR' },
    { region: null, language: 'sv', current: 'SEK' },
    { region: 'US', language: 'da', current: 'USD' },
    { region: 'CN', language: 'pl', current: 'CNY' },
    { region: null, language: 'no', current: 'NOK' },
  ] as const)('region $region with language $language gives $current', ({ region, language, current }) => {
    const currency = preference({ language, region });
    expect(currency.current).toBe(current);
  });

  it('follows the interface language, and a choice wins over everything', async () => {
    const language = writable<LanguageCode>('da');
    const currency = new CurrencyPreference({ language });
    expect(currency.current).toBe('DKK');
    expect(currency.locale).toBe('da-DK');
    language.set('pl');
    expect(currency.current).toBe('PLN');
    expect(currency.locale).toBe('pl-PL');
    const chosen = new CurrencyPreference({ language, region: 'CH' });
    chosen.set('GBP');
    await settle();
    expect(chosen.current).toBe('GBP');
  });

  it.each([
    { tag: 'en-US', region: 'US' },
    { tag: 'zh-Hant-TW', region: 'TW' },
    { tag: 'de', region: null },
    { tag: 'nb_no', region: 'NO' },
    { tag: '', region: null },
  ])('the locale $tag has the region $region', ({ tag, region }) => {
    expect(regionOfLocale(tag)).toBe(region);
  });
});

describe('choosing', () => {
  it('ignores a code that is not supported', async () => {
    const currency = preference();
    currency.set('ABC');
    await settle();
    expect(currency.chosen).toBeNull();
    expect(requests).toHaveLength(0);
    expect(files).toEqual({});
  });

  it('keeps a supported code on the device and on the account', async () => {
    const currency = preference();
    currency.set('NOK');
    expect(currency.chosen).toBe('NOK');
    await settle();
    expect(preferences().currency).toBe('NOK');
    expect(currencyPatches()).toEqual([{ currency: 'NOK' }]);
  });

  it('resolves unknown codes to the current currency', () => {
    const currency = preference({ language: 'sv' });
    expect(currency.resolve('CHF')).toBe('CHF');
    expect(currency.resolve('chf')).toBe('SEK');
    expect(currency.resolve(null)).toBe('SEK');
  });
});

describe('loading', () => {
  it('lets the account win over the device and rewrites the device copy', async () => {
    files['app-preferences.json'] = '{"currency":"NOK"}';
    const currency = preference({ account: 'SEK' });
    await currency.load();
    expect(currency.chosen).toBe('SEK');
    expect(currency.loaded).toBe(true);
    expect(preferences().currency).toBe('SEK');
    expect(currencyPatches()).toEqual([]);
  });

  it('sends the device copy to an account that has none', async () => {
    files['app-preferences.json'] = '{"currency":"NOK"}';
    const currency = preference({ account: null });
    await currency.load();
    expect(currency.chosen).toBe('NOK');
    expect(currencyPatches()).toEqual([{ currency: 'NOK' }]);
    expect(currency.accountHasNone).toBe(false);
  });

  it('without a choice anywhere, keeps the guess once the user asks for it', async () => {
    localeAnswer = () => 'de-CH';
    const currency = preference({ language: 'de' });
    await currency.load();
    expect(currency.accountHasNone).toBe(true);
    expect(currency.chosen).toBeNull();
    currency.keepGuess();
    expect(currency.chosen).toBe('CHF');
    expect(currency.accountHasNone).toBe(false);
    await settle();
    expect(preferences().currency).toBe('CHF');
    expect(currencyPatches()).toEqual([{ currency: 'CHF' }]);
  });

  it('ignores a profile that cannot be read', async () => {
    files['app-preferences.json'] = '{"currency":"NOK"}';
    const currency = preference({ profile: () => Promise.reject(new Error('offline')) });
    await currency.load();
    expect(currency.chosen).toBe('NOK');
    expect(currency.accountHasNone).toBe(false);
    expect(requests).toHaveLength(0);
  });

  it('reads once per page life', async () => {
    const profile = vi.fn(() => Promise.resolve({ preferredCurrency: 'SEK' }));
    const currency = preference({ profile });
    await Promise.all([currency.load(), currency.load()]);
    await currency.load();
    expect(profile).toHaveBeenCalledTimes(1);
  });

  it.each([
    { system: () => 'zh-Hant-TW', region: 'TW' },
    { system: () => nativeFailure('no locale'), region: 'US' },
    { system: () => null, region: 'US' },
  ])('takes the region from the system, else from the web view ($region)', async ({ system, region }) => {
    localeAnswer = system;
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('en-US');
    const currency = preference();
    await currency.load();
    expect(currency.region).toBe(region);
  });

  it('a choice that did not reach the account is sent at the next start instead of being replaced', async () => {
    accountAnswer = () => ({ status: 503, body: { message: 'down' } });
    const first = preference({ account: 'SEK' });
    first.set('GBP');
    await settle();
    expect(preferences()).toMatchObject({ currency: 'GBP', currencyUnsent: true });

    accountAnswer = () => ({ body: { currency: 'GBP' } });
    const next = preference({ account: 'SEK' });
    await next.load();
    expect(next.chosen).toBe('GBP');
    expect(preferences()).toMatchObject({ currency: 'GBP', currencyUnsent: false });
    expect(currencyPatches().at(-1)).toEqual({ currency: 'GBP' });
  });
});

describe('formatting', () => {
  it.each([
    { amount: 1200, currency: 'EUR', compact: false, shown: '€1,200' },
    { amount: 12.5, currency: 'EUR', compact: false, shown: '€12.50' },
    { amount: 1200, currency: 'EUR', compact: true, shown: '€1K' },
    { amount: 1234567.891, currency: 'USD', compact: false, shown: '$1,234,567.89' },
    { amount: 12.5, currency: 'JPY', compact: false, shown: '¥12.5' },
    { amount: 12.5, currency: 'KWD', compact: false, shown: 'KWD\u00a012.50' },
    { amount: 12.5, currency: 'ABC', compact: false, shown: '€12.50' },
  ])('$amount $currency (compact: $compact) reads $shown', ({ amount, currency, compact, shown }) => {
    expect(preference().format(amount, { currency, compact })).toBe(shown);
  });

  it('groups every amount in the locale of the language', () => {
    expect(preference({ language: 'pl' }).format(1200, { currency: 'PLN' })).toBe('1\u00a0200\u00a0zł');
    expect(preference({ language: 'de' }).format(1200.5, { currency: 'EUR' })).toBe('1.200,50\u00a0€');
  });

  it('falls back to two decimals and the code when the platform refuses', () => {
    expect(formatCurrency(12.5, 'EURO', 'en-US')).toBe('12.50 EURO');
  });

  it('answers the symbol of a currency, or of the current one for an unknown code', () => {
    const currency = preference({ language: 'sv' });
    expect(currency.symbolOf('USD')).toBe('US$');
    expect(currency.symbolOf('SEK')).toBe('kr');
    expect(currency.symbolOf('XYZ')).toBe('kr');
  });

  it('offers the current currency first, then the usual ones, then the rest by name', () => {
    const currency = preference({ language: 'de', region: 'CH' });
    const { common, others } = currency.options;
    expect(common.map((option) => option.code)).toEqual([
      'CHF',
      ...COMMON_CURRENCIES.filter((c) => c !== 'CHF'),
    ]);
    expect(common[0]?.label).toBe('CHF · Schweizer Franken');
    expect(common.length + others.length).toBe(SUPPORTED_CURRENCIES.length);
    const names = others.map((option) => option.label.split(' · ')[1] ?? option.code);
    expect(names).toEqual([...names].sort(new Intl.Collator('de-DE').compare));
  });
});
