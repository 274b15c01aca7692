import { get } from 'svelte/store';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';

const api = vi.hoisted(() => ({ apiRequest: vi.fn((..._args: unknown[]) => Promise.resolve({})) }));
vi.mock('$lib/api/request', () => api);

beforeEach(() => {
  vi.resetModules();
  localStorage.clear();
  sessionStorage.clear();
});
afterEach(() => vi.restoreAllMocks());

const load = async () => ({ i18n: await import('$lib/i18n'), report: await import('./locale-report') });

describe('reporting the locale', () => {
  it('applies only the last of two quick choices, and reports it', async () => {
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('en-US');
    const { i18n, report } = await load();
    await Promise.all([report.chooseLanguage('it'), report.chooseLanguage('de')]);
    expect(get(i18n.currentLanguage)).toBe('de');
    expect(get(i18n.t)('language')).toBe('Sprache auswählen');
    expect(localStorage.getItem('pelmora-language')).toBe('de');
    expect(api.apiRequest).toHaveBeenCalledTimes(1);
    expect(api.apiRequest).toHaveBeenCalledWith('/users/me/locale', {
      method: 'PATCH',
      body: { language: 'de', timeZone: expect.any(String) as string },
    });

    await i18n.currentLanguage.reset();
    expect(get(i18n.currentLanguage)).toBe('en');
    expect(localStorage.getItem('pelmora-language')).toBeNull();
    expect(api.apiRequest).toHaveBeenCalledTimes(1);
  });

  it('reports no choice whose dictionary could not load', async () => {
    vi.doMock('$lib/i18n/dictionaries/fr/index.ts', () => {
      throw new Error('chunk failed');
    });
    vi.spyOn(console, 'error').mockImplementation(() => {});
    const { i18n, report } = await load();
    await report.chooseLanguage('fr');
    expect(get(i18n.currentLanguage)).toBe('en');
    expect(api.apiRequest).not.toHaveBeenCalled();
    vi.doUnmock('$lib/i18n/dictionaries/fr/index.ts');
  });

  it('reports the locale once per session unless forced', async () => {
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('nl-BE');
    const { report } = await load();
    await Promise.all([report.syncUserLocale(), report.syncUserLocale()]);
    await report.syncUserLocale();
    expect(api.apiRequest).toHaveBeenCalledTimes(1);
    expect(api.apiRequest.mock.calls[0]?.[1]).toMatchObject({ body: { language: 'nl-BE' } });
    expect(sessionStorage.getItem('pelmora_locale_synced')).toBe('1');

    await report.chooseLanguage('sv');
    expect(api.apiRequest).toHaveBeenCalledTimes(2);
  });

  it('tries again next time when the report fails, and never throws', async () => {
    api.apiRequest.mockRejectedValueOnce(new Error('Authentication required'));
    const { report } = await load();
    await expect(report.syncUserLocale()).resolves.toBeUndefined();
    expect(sessionStorage.getItem('pelmora_locale_synced')).toBeNull();
  });
});
