// The page's own scripts run before any module: they are read from app.html and run here as the
// web view would run them.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import artwork from '$lib/components/shell/pelmora-logo/artwork.json';
import { stubMatchMedia } from '$lib/utils/testing/dom';

const page = new DOMParser().parseFromString(
  readFileSync(join(import.meta.dirname, 'app.html'), 'utf8'),
  'text/html',
);
const scripts = [...page.querySelectorAll('script')].map((script) => script.textContent ?? '');
const prePaint = scripts[0] ?? '';
const closing = scripts[1] ?? '';

function run(script: string) {
  // The page's scripts run from their source text, as the web view runs them.
  // eslint-disable-next-line @typescript-eslint/no-implied-eval
  (new Function(script) as () => void)();
}

function mountSplash() {
  document.body.innerHTML = page.body.innerHTML.replace('%sveltekit.body%', '');
  // The markup's scripts do not run when set as HTML; only `run` runs them.
  return document.getElementById('app-splash')!;
}

afterEach(() => {
  vi.unstubAllGlobals();
  vi.restoreAllMocks();
  localStorage.clear();
  document.documentElement.className = '';
  document.body.innerHTML = '';
});

describe('theme pre-paint', () => {
  it.each([
    { stored: 'dark', systemLight: true, dark: true },
    { stored: 'light', systemLight: false, dark: false },
    { stored: 'system', systemLight: false, dark: true },
    { stored: 'system', systemLight: true, dark: false },
    { stored: null, systemLight: false, dark: true },
    { stored: null, systemLight: true, dark: false },
    { stored: 'sepia', systemLight: true, dark: true },
  ])(
    'stored $stored with a light system $systemLight paints dark: $dark',
    ({ stored, systemLight, dark }) => {
      if (stored) localStorage.setItem('mode-watcher-mode', stored);
      stubMatchMedia((query) => query === '(prefers-color-scheme: light)' && systemLight);
      run(prePaint);
      expect(document.documentElement.classList.contains('splash-dark')).toBe(dark);
    },
  );

  it('stays light when storage cannot be read', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('SecurityError');
    });
    stubMatchMedia(() => false);
    run(prePaint);
    expect(document.documentElement).not.toHaveClass('splash-dark');
  });
});

describe('slow start texts', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const texts = () => [
    document.getElementById('app-splash-message')?.textContent,
    document.getElementById('app-splash-retry')?.textContent,
  ];
  const english = ['Pelmora is taking longer than expected to start.', 'Try again'];

  it('marks the start of the logo when the closing script runs', () => {
    mountSplash();
    vi.setSystemTime(1_700_000_000_000);
    run(closing);
    expect(window.__pelmoraSplashStart).toBe(1_700_000_000_000);
  });

  it.each([
    {
      stored: 'de',
      browser: 'en-US',
      expected: ['Pelmora benötigt länger als erwartet zum Starten.', 'Erneut versuchen'],
    },
    {
      stored: null,
      browser: 'fr-CH',
      expected: ['Pelmora met plus de temps que prévu à démarrer.', 'Réessayer'],
    },
    { stored: 'ja', browser: 'de-DE', expected: english },
    { stored: 'en', browser: 'it-IT', expected: english },
  ])('language $stored (browser $browser) after 8 s', async ({ stored, browser, expected }) => {
    const splash = mountSplash();
    if (stored) localStorage.setItem('pelmora-language', stored);
    vi.spyOn(navigator, 'language', 'get').mockReturnValue(browser);
    run(closing);
    await vi.advanceTimersByTimeAsync(8000 - 1);
    expect(splash).not.toHaveClass('app-splash-slow');
    expect(texts()).toEqual(english);
    await vi.advanceTimersByTimeAsync(1);
    expect(splash).toHaveClass('app-splash-slow');
    expect(texts()).toEqual(expected);
  });

  it('leaves a diagnosed problem’s texts alone', async () => {
    const splash = mountSplash();
    localStorage.setItem('pelmora-language', 'de');
    run(closing);
    splash.dataset.problem = 'api-down';
    document.getElementById('app-splash-message')!.textContent = 'Der Server antwortet nicht.';
    await vi.advanceTimersByTimeAsync(8000);
    expect(texts()[0]).toBe('Der Server antwortet nicht.');
  });

  it('falls back to English when storage cannot be read', async () => {
    const splash = mountSplash();
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('SecurityError');
    });
    vi.spyOn(navigator, 'language', 'get').mockReturnValue('sv-SE');
    run(closing);
    await vi.advanceTimersByTimeAsync(8000);
    expect(splash).toHaveClass('app-splash-slow');
    expect(texts()).toEqual(english);
  });
});

describe('splash logo', () => {
  it('is the brand artwork, in the documented order of parts', () => {
    const svg = page.querySelector('#app-splash svg')!;
    expect(svg.getAttribute('viewBox')).toBe('0 0 512 512');
    const parts = [...svg.children].map((part) => part.getAttribute('class'));
    expect(parts).toEqual([
      'pm-eye',
      ...[1, 2, 3, 4].map((n) => `pm-dot pm-dot-${n}`),
      ...[1, 2, 3, 4].map((n) => `pm-line pm-line-${n}`),
      'pm-body',
    ]);
    const eye = svg.querySelector('.pm-eye')!;
    expect([eye.getAttribute('cx'), eye.getAttribute('cy')]).toEqual([
      `${artwork.eye.cx}`,
      `${artwork.eye.cy}`,
    ]);
    artwork.rows.forEach((row, index) => {
      const dot = svg.querySelector(`.pm-dot-${index + 1}`)!;
      expect([dot.getAttribute('cx'), dot.getAttribute('cy')]).toEqual([`${row.dot.cx}`, `${row.dot.cy}`]);
      expect(svg.querySelector(`.pm-line-${index + 1}`)!.getAttribute('d')).toBe(row.line);
    });
    const body = svg.querySelector('.pm-body')!;
    expect(body.getAttribute('d')).toBe(artwork.body);
    expect(body.getAttribute('pathLength')).toBe('100');
  });
});
