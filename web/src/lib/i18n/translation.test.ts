import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { mergeOntoEnglish } from './dictionary';

const api = vi.hoisted(() => ({ apiRequest: vi.fn((..._args: unknown[]) => Promise.resolve({})) }));
vi.mock('$lib/api/request', () => api);

beforeEach(() => {
  vi.resetModules();
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(() => vi.restoreAllMocks());

const load = () => import('./index');

describe('the initial language', () => {
  it.each([
    { stored: 'ja', browser: 'de-AT', language: 'de', header: 'Sprache auswählen' },
    { stored: 'fr', browser: 'de-AT', language: 'fr', header: 'Choisir la langue' },
    { stored: null, browser: 'pt-BR', language: 'pt', header: 'Selecionar idioma' },
    { stored: null, browser: 'ja-JP', language: 'en', header: 'Select Language' },
  ])('stored $stored, browser $browser: $language', async ({ stored, browser, language, header }) => {
    if (stored) localStorage.setItem('pelmora-language', stored);
    vi.spyOn(navigator, 'language', 'get').mockReturnValue(browser);
    const i18n = await load();
    expect(get(i18n.currentLanguage)).toBe(language);
    // Loading a dictionary compiles its area files on first use: slow on a busy machine.
    await vi.waitFor(() => expect(get(i18n.t)('language')).toBe(header), { timeout: 15_000 });
    expect(api.apiRequest).not.toHaveBeenCalled();
  });

  it('falls back to English for the session when the dictionary cannot load, keeping the choice', async () => {
    vi.doMock('./dictionaries/fr/index.ts', () => {
      throw new Error('chunk failed');
    });
    const error = vi.spyOn(console, 'error').mockImplementation(() => {});
    localStorage.setItem('pelmora-language', 'fr');
    const i18n = await load();
    await vi.waitFor(() => expect(error).toHaveBeenCalled());
    expect(error.mock.calls[0]?.[0]).toBe("Failed to load language 'fr', using English");
    expect(get(i18n.currentLanguage)).toBe('en');
    expect(get(i18n.t)('language')).toBe('Select Language');
    expect(localStorage.getItem('pelmora-language')).toBe('fr');
    vi.doUnmock('./dictionaries/fr/index.ts');
  });
});

describe('choosing a language', () => {
  it('applies only the last of two quick choices', async () => {
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('en-US');
    const i18n = await load();
    const applied = await Promise.all([i18n.currentLanguage.set('it'), i18n.currentLanguage.set('de')]);
    expect(applied).toEqual([false, true]);
    expect(get(i18n.currentLanguage)).toBe('de');
    expect(get(i18n.t)('language')).toBe('Sprache auswählen');
    expect(localStorage.getItem('pelmora-language')).toBe('de');

    await i18n.currentLanguage.reset();
    expect(get(i18n.currentLanguage)).toBe('en');
    expect(localStorage.getItem('pelmora-language')).toBeNull();
  });
});

describe('lookup', () => {
  const fixture = { common: { retry: 'Retry' }, notices: { pending: '{count} to send, {count} left' } };

  it('t fills the parameters and answers a key without a text as itself', async () => {
    const i18n = await load();
    i18n.translations.set(fixture);
    const t = get(i18n.t);
    expect(t('common.retry', { count: 3 })).toBe('Retry');
    expect(t('notices.pending', { count: 3 })).toBe('3 to send, 3 left');
    expect(t('notices.pending')).toBe('{count} to send, {count} left');
    expect(t('common')).toBe('common');
    expect(t('common.retry.more')).toBe('common.retry.more');
  });

  it('useTranslation falls back to English and warns about a missing key', async () => {
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => {});
    const i18n = await load();
    i18n.translations.set(fixture);
    const { t } = i18n.useTranslation();
    expect(t('notices.pending', { count: 2, other: 'x' })).toBe('2 to send, 2 left');
    expect(t('language')).toBe('Select Language');
    expect(t('nowhere.to.be.found')).toBe('nowhere.to.be.found');
    expect(warn).toHaveBeenCalledWith('Translation key not found: nowhere.to.be.found');
  });

  it('a language lacking a text shows the English one', () => {
    const english = {
      pointsEditor: { save: 'Save points' },
      common: { retry: 'Retry', cancel: 'Cancel' },
      language: 'Select Language',
    };
    const german = { common: { retry: 'Erneut versuchen' }, onlyGerman: 'kept' };
    expect(mergeOntoEnglish(english, german)).toEqual({
      pointsEditor: { save: 'Save points' },
      common: { retry: 'Erneut versuchen', cancel: 'Cancel' },
      language: 'Select Language',
      onlyGerman: 'kept',
    });
  });
});
