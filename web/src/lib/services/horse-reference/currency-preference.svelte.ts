// The currency in which the costs of a horse are shown and entered. The user's choice is kept on the
// device (the preferences file) and on the account; without one, the device's region and then the
// interface language suggest a currency.

import type { Readable } from 'svelte/store';
import { apiRequest } from '$lib/api/request';
import { currentLanguage, LOCALE_TAGS, type LanguageCode } from '$lib/i18n';
import { locale as systemLocale } from '$lib/native/os';
import { loadPreferences, savePreferences } from '$lib/services/preferences';
import { advancedCache, CacheKeys } from '$lib/services/cache';
import { getUserProfile } from '$lib/services/user-profile';
import {
  isSupportedCurrency,
  LANGUAGE_CURRENCIES,
  REGION_CURRENCIES,
  regionOfLocale,
  type CurrencyCode,
} from './currencies';
import { currencyOptions, currencySymbol, formatCurrency } from './currency-format';

/** What the currency preference reads of the signed-in user's profile. */
export interface CurrencyProfile {
  preferredCurrency?: string | null;
}

export type ProfileLoader = () => Promise<CurrencyProfile>;

const readProfile: ProfileLoader = () => getUserProfile();

// The preferences key that says the device's choice has not reached the account yet.
const UNSENT_KEY = 'currencyUnsent';

export class CurrencyPreference {
  #chosen = $state<CurrencyCode | null>(null);
  #region = $state<string | null>(null);
  #language = $state<LanguageCode>('en');
  #loaded = $state(false);
  #accountHasNone = $state(false);

  readonly #loadProfile: ProfileLoader;
  #loading: Promise<void> | null = null;
  #unsent = false;

  /** `region` stands for the device's region until `load` reads it from the system. */
  constructor(
    options: { loadProfile?: ProfileLoader; language?: Readable<LanguageCode>; region?: string | null } = {},
  ) {
    this.#loadProfile = options.loadProfile ?? readProfile;
    this.#region = options.region ?? null;
    // The preference lives for the page, so it follows the language store for as long.
    (options.language ?? currentLanguage).subscribe((code) => (this.#language = code));
  }

  /** The user's explicit choice. */
  get chosen(): CurrencyCode | null {
    return this.#chosen;
  }

  /** The device's region, from the operating system's locale. */
  get region(): string | null {
    return this.#region;
  }

  get language(): LanguageCode {
    return this.#language;
  }

  get loaded(): boolean {
    return this.#loaded;
  }

  /** The account has no currency and none was chosen on the device. */
  get accountHasNone(): boolean {
    return this.#accountHasNone;
  }

  get current(): CurrencyCode {
    if (this.#chosen) return this.#chosen;
    const regional = this.#region ? REGION_CURRENCIES[this.#region] : undefined;
    if (isSupportedCurrency(regional)) return regional;
    return LANGUAGE_CURRENCIES[this.#language] ?? 'EUR';
  }

  get locale(): string {
    return LOCALE_TAGS[this.#language] ?? 'en-US';
  }

  readonly #options = $derived.by(() => currencyOptions(this.current, this.locale));

  /** The choices, the current currency first. */
  get options(): ReturnType<typeof currencyOptions> {
    return this.#options;
  }

  /** Reads the stored choices and the region once per page life; later calls do nothing. */
  load(): Promise<void> {
    this.#loading ??= Promise.all([this.#loadChoice(), this.#loadRegion()]).then(() => {
      this.#loaded = true;
    });
    return this.#loading;
  }

  /** Makes a supported code the choice, on the device and on the account; others are ignored. */
  set(code: string): void {
    if (!isSupportedCurrency(code)) return;
    this.#chosen = code;
    void savePreferences({ currency: code });
    void this.saveToAccount(code);
  }

  /** Keeps the guessed currency as the choice when the user has none anywhere. */
  keepGuess(): void {
    if (this.#chosen !== null || !this.#accountHasNone) return;
    this.#accountHasNone = false;
    this.set(this.current);
  }

  resolve(code?: string | null): CurrencyCode {
    return isSupportedCurrency(code) ? code : this.current;
  }

  /**
   * Sends the code to the account; never fails. A code that could not be sent stays marked on the
   * device, and the next load sends it instead of taking the account's older choice over it.
   */
  async saveToAccount(code: string): Promise<void> {
    try {
      await apiRequest('/users/me/locale', { method: 'PATCH', body: { currency: code } });
      await advancedCache.delete(CacheKeys.USER_PROFILE);
    } catch {
      this.#unsent = true;
      await savePreferences({ [UNSENT_KEY]: true });
      return;
    }
    if (this.#unsent) {
      this.#unsent = false;
      await savePreferences({ [UNSENT_KEY]: false });
    }
  }

  format(amount: number, options: { currency?: string | null; compact?: boolean } = {}): string {
    return formatCurrency(amount, this.resolve(options.currency), this.locale, options);
  }

  symbolOf(code?: string | null): string {
    return currencySymbol(this.resolve(code), this.locale);
  }

  async #loadChoice(): Promise<void> {
    const preferences = await loadPreferences();
    const device = isSupportedCurrency(preferences.currency) ? preferences.currency : null;
    if (device) this.#chosen = device;
    this.#unsent = preferences[UNSENT_KEY] === true;
    // A choice whose sending failed is newer than whatever the account holds.
    if (device && this.#unsent) return this.saveToAccount(device);

    let profile: CurrencyProfile;
    try {
      profile = await this.#loadProfile();
    } catch {
      return;
    }
    const account = profile.preferredCurrency;
    if (isSupportedCurrency(account)) {
      this.#chosen = account;
      if (device !== account) await savePreferences({ currency: account });
    } else if (device) {
      await this.saveToAccount(device);
    } else {
      this.#accountHasNone = true;
    }
  }

  async #loadRegion(): Promise<void> {
    let tag: string | null = null;
    try {
      tag = await systemLocale();
    } catch {
      // The web view's language stands in below.
    }
    this.#region = regionOfLocale(tag || (typeof navigator === 'undefined' ? null : navigator.language));
  }
}

export const currencyPreference = new CurrencyPreference();
