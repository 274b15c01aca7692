// The main screens of the interface in one language at the narrowest window they are made for
// (900 x 700): each screen is opened as a new page against the stand-in's demo seed, waited for
// until it holds still, checked for text that the layout cuts off or pushes out of the window, and
// kept as a screenshot (narrow-<language>-<screen>.png).
import assert from 'node:assert/strict';

import { type App, screenshot } from './app.ts';
import { backend, demoSignIn, until } from './backend.ts';
import { clickOn } from './input.ts';
import { openPage } from './page.ts';
import { keptVideo } from './wizard.ts';

export const NARROW = { width: 900, height: 700 };

/** Sizes the window so that the page gets exactly `NARROW`, whatever the window's frame takes. */
export async function useNarrowWindow(app: App): Promise<void> {
  await app.setWindowSize(NARROW.width, NARROW.height);
  const inner = () => app.execute(() => [window.innerWidth, window.innerHeight]) as Promise<[number, number]>;
  const [width, height] = await inner();
  if (width !== NARROW.width || height !== NARROW.height) {
    await app.setWindowSize(2 * NARROW.width - width, 2 * NARROW.height - height);
  }
  await until('the page to take the narrow size', async () => {
    const [w, h] = await inner();
    return w === NARROW.width && h === NARROW.height ? true : undefined;
  });
}

interface Screen {
  name: string;
  path: string;
  /** What shows once the screen has its data. */
  ready: string;
  /** After loading: opens what the screen is checked with (a dialog, a tab). */
  open?: (app: App) => Promise<void>;
  /** The part of the screen whose text the caller reads afterwards (dates, say). */
  keepText?: string;
  /** Checks of the screen's own; answers what is wrong. */
  check?: (app: App) => Promise<Cut[]>;
  /** A part further down, kept in a second screenshot once scrolled into view. */
  alsoShow?: string;
  /** Once that part is in view: checks of its own; answers what is wrong. */
  checkFurther?: (app: App) => Promise<Cut[]>;
}

// A note longer than the information table shows: its start with an ellipsis, the whole of it
// in a tooltip once the shortened text has the focus.
const LONG_NOTE =
  'Leitungsanästhesie tief an beiden Vorderbeinen, zehn Minuten vor dem Video; danach deutlich ' +
  'taktreiner im Trab auf hartem Boden, auf weichem Boden kaum ein Unterschied zu sehen.';

const wholeNoteReadable = async (app: App): Promise<Cut[]> => {
  const focused = await app.execute(() => {
    const trigger = document.querySelector('[data-testid="analysis-info-table"] tr:last-child [data-slot="tooltip-trigger"]') as HTMLElement | null;
    trigger?.focus();
    return trigger?.innerText.trim().endsWith('…') ?? false;
  });
  if (!focused) return [{ text: LONG_NOTE.slice(0, 40), why: 'the note is not shortened with an ellipsis', element: 'note' }];
  return until(
    'the whole note',
    async () =>
      ((await app.execute(() => document.querySelector('[data-slot="tooltip-content"]')?.textContent ?? '')) as string).includes(
        LONG_NOTE,
      )
        ? []
        : undefined,
    10_000,
  ).catch(() => [{ text: LONG_NOTE.slice(0, 40), why: 'the whole note is nowhere to read', element: 'note' }]);
};

// Every control of the video player lies inside the player, where it can be seen and pressed.
const playerControlsInside = (app: App) =>
  app.execute(() => {
    const player = document.querySelector('[data-slot="video-player"]');
    if (!player) return [{ text: '', why: 'no video player', element: 'video-player' }];
    const box = player.getBoundingClientRect();
    return ['video-play-button', 'video-speed-button', 'video-download-button', 'video-fullscreen-button'].flatMap((slot) => {
      const control = player.querySelector(`[data-slot="${slot}"]`);
      const rect = control?.getBoundingClientRect();
      const inside = rect && rect.width > 0 && rect.left >= box.left - 1 && rect.right <= box.right + 1;
      return inside ? [] : [{ text: '', why: 'outside the player', element: slot }];
    });
  }) as Promise<Cut[]>;

const KEPT_ID = 'kv_e2e_narrow';

// The screens of the interface that a signed-in user works in. A video kept for later is made
// first, so that its page and the analyses page's list of kept videos have one.
export async function mainScreens(app: App): Promise<Screen[]> {
  const seed = await backend('/__control/seed');
  await keptVideo(app, KEPT_ID, seed.accounts.demo.userId, seed.horses.aurora);
  const { token } = await demoSignIn();
  await backend(`/api/analyses/${seed.analyses.auroraSound}/note`, { method: 'PATCH', body: { note: LONG_NOTE }, token });
  const noted = seed.analyses.auroraSound as string;
  const linked = seed.analyses.auroraPelvis as string;
  return [
    { name: 'home', path: '/app', ready: '[data-slot="horse-in-evidence"]', keepText: '[data-slot="horse-in-evidence"]' },
    {
      name: 'horses',
      path: '/app/horses',
      ready: '[data-slot="incoming-transfers"]',
      keepText: '[data-slot="incoming-transfers"]',
    },
    {
      name: 'add-horse',
      path: '/app/horses',
      ready: '[data-slot="horses-table"] tbody tr[data-horse-id]',
      open: async (app) => {
        await clickOn(app, '[data-slot="horses-table"] > div:first-child > button');
        await until('the horse form', async () => ((await present(app, '#edit-horse-form')) ? true : undefined));
      },
    },
    { name: 'analyses', path: '/app/analyses', ready: '[data-slot="app-topbar"]' },
    {
      name: 'result',
      path: `/app/analyses/${noted}`,
      ready: '[data-slot="video-player"]',
      check: playerControlsInside,
      alsoShow: '[data-testid="analysis-info-table"] tr:last-child',
      checkFurther: wholeNoteReadable,
    },
    {
      name: 'share',
      path: `/app/analyses/${linked}`,
      ready: '[data-testid="share-analysis"]',
      open: async (app) => {
        await app.execute(() => (document.querySelector('[data-testid="share-analysis"]') as HTMLElement).click());
        await until('the active links', async () => ((await present(app, '[data-testid="share-links"] li')) ? true : undefined));
      },
      keepText: '[data-testid="share-links"]',
    },
    { name: 'new-analysis', path: '/app/analyses/new', ready: '[data-slot="new-analysis"]' },
    { name: 'kept-video', path: `/app/analyses/kept/${KEPT_ID}`, ready: '[data-slot="kept-video-page"] video' },
  ];
}

const present = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s) !== null, selector) as Promise<boolean>;

// Waits until the screen shows `ready`, the splash is gone and nothing on it still loads
// (skeletons, spinners) for a moment.
async function settled(app: App, ready: string): Promise<void> {
  await until(ready, async () => ((await present(app, ready)) ? true : undefined));
  await until('the splash to go', async () => ((await present(app, '#app-splash')) ? undefined : true));
  let quietSince = 0;
  await until(
    'the screen to finish loading',
    async () => {
      const loading = await present(app, '[data-slot="skeleton"], .animate-pulse, main .animate-spin');
      if (loading) quietSince = 0;
      else quietSince ||= Date.now();
      return quietSince && Date.now() - quietSince > 800 ? true : undefined;
    },
    20_000,
  ).catch(() => {
    // A screen that keeps a spinner (a video that cannot play here) is kept as it stands.
  });
}

export interface Cut {
  text: string;
  why: string;
  element: string;
}

// Text that the user cannot read whole: an element whose own text runs past its box while the box
// hides the rest without an ellipsis (or with one where nothing offers the whole text), and
// anything that pushes the page wider than the window. Text that scrolls by itself on hover is the
// scrolling-text component's and counts as readable.
export function cutTexts(app: App): Promise<Cut[]> {
  return app.execute(() => {
    const found: { text: string; why: string; element: string }[] = [];
    const describe = (element: Element) =>
      `${element.tagName.toLowerCase()}${element.id ? `#${element.id}` : ''}${
        element.getAttribute('data-slot') ? `[data-slot=${element.getAttribute('data-slot')}]` : ''
      }.${[...element.classList].slice(0, 6).join('.')}`;
    if (document.documentElement.scrollWidth > window.innerWidth + 1) {
      found.push({ text: '', why: `the page is ${document.documentElement.scrollWidth} px wide`, element: 'html' });
    }
    for (const element of document.querySelectorAll('body *')) {
      const html = element as HTMLElement;
      if (html.closest('[data-slot="scrolling-text"], [aria-hidden="true"], .sr-only, #app-splash')) continue;
      const ownText = [...html.childNodes]
        .filter((node) => node.nodeType === Node.TEXT_NODE)
        .map((node) => node.textContent ?? '')
        .join('')
        .trim();
      if (!ownText) continue;
      const box = html.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) continue;
      const style = getComputedStyle(html);
      const clipsX = ['hidden', 'clip'].includes(style.overflowX) && html.scrollWidth > html.clientWidth + 1;
      const clipsY = ['hidden', 'clip'].includes(style.overflowY) && html.scrollHeight > html.clientHeight + 1;
      if (!clipsX && !clipsY) continue;
      const ellipsis = style.textOverflow === 'ellipsis' || Number(style.webkitLineClamp) > 0;
      const whole = html.title || html.closest('[title]')?.getAttribute('title') || html.getAttribute('aria-label');
      if (ellipsis && whole) continue;
      found.push({ text: ownText.slice(0, 60), why: ellipsis ? 'ellipsis, no way to read it whole' : 'cut without an ellipsis', element: describe(html) });
    }
    return found;
  }) as Promise<Cut[]>;
}

export interface ScreensChecked {
  /** The cut texts of each screen by name (screens without any left out). */
  problems: Record<string, Cut[]>;
  /** The kept texts of the screens that name a part to keep. */
  texts: Record<string, string>;
}

/** Opens every main screen in `language` at the narrow size and keeps its screenshot. */
export async function checkMainScreens(app: App, language: string): Promise<ScreensChecked> {
  const problems: Record<string, Cut[]> = {};
  const texts: Record<string, string> = {};
  await app.execute((language: string) => {
    localStorage.setItem('pelmora-language', language);
    localStorage.setItem('mode-watcher-mode', 'light');
  }, language);
  for (const screen of await mainScreens(app)) {
    await openPage(app, screen.path);
    await settled(app, screen.ready);
    if (screen.open) {
      await screen.open(app);
      await new Promise((r) => setTimeout(r, 600));
    }
    const cuts = [...(await cutTexts(app)), ...((await screen.check?.(app)) ?? [])];
    if (cuts.length > 0) problems[screen.name] = cuts;
    if (screen.keepText) {
      texts[screen.name] = (await app.execute(
        (s: string) => (document.querySelector(s) as HTMLElement | null)?.innerText ?? '',
        screen.keepText,
      )) as string;
    }
    await screenshot(app, `narrow-${language}-${screen.name}`);
    if (screen.alsoShow) {
      await app.execute((s: string) => document.querySelector(s)?.scrollIntoView({ block: 'center' }), screen.alsoShow);
      const further = (await screen.checkFurther?.(app)) ?? [];
      if (further.length > 0) problems[screen.name] = [...(problems[screen.name] ?? []), ...further];
      await screenshot(app, `narrow-${language}-${screen.name}-further`);
    }
  }
  return { problems, texts };
}

/**
 * The dates written in `text` in the style of another language than the one asked for: the
 * American "Dec 29, 2026" and "1/16/2027", which a page in another language must not show.
 */
export const americanDates = (text: string): string[] =>
  text.match(/\b(?:[A-Z][a-z]{2} \d{1,2}, \d{4}|\d{1,2}\/\d{1,2}\/\d{4})\b/g) ?? [];

/** Fails with the list of cut texts, screen by screen, when there is any. */
export function assertNothingCut(problems: Record<string, Cut[]>): void {
  const lines = Object.entries(problems).flatMap(([screen, cuts]) =>
    cuts.map((cut) => `${screen}: "${cut.text}" ${cut.why} (${cut.element})`),
  );
  assert.deepEqual(lines, []);
}

const EXPIRES: Record<string, string> = { de: 'Läuft ab am', fr: 'Expire le', pl: 'Wygasa' };
// The seeded horse in evidence is a Hanoverian.
const HANOVERIAN: Record<string, string> = { de: 'Hannoveraner', fr: 'Hanovrien', pl: 'Koń hanowerski' };
const LOCALE_TAGS: Record<string, string> = { de: 'de-DE', fr: 'fr-FR', pl: 'pl-PL' };

/**
 * Checks every main screen in `language` (one of German, French and Polish) at 900 x 700: nothing
 * cut, and the expiry dates of the pending transfer and of the analysis links written in the
 * language's own medium date style.
 */
export async function checkLanguageAtNarrowSize(app: App, language: 'de' | 'fr' | 'pl'): Promise<void> {
  await useNarrowWindow(app);
  const { problems, texts } = await checkMainScreens(app, language);
  const medium = (iso: string) => new Intl.DateTimeFormat(LOCALE_TAGS[language], { dateStyle: 'medium' }).format(new Date(iso));
  const [{ transfers }, { shares }, seed] = await Promise.all([
    backend('/__control/transfers'),
    backend('/__control/analysis-shares'),
    backend('/__control/seed'),
  ]);
  const link = shares.find((share: { analysisId: string }) => share.analysisId === seed.analyses.auroraPelvis);
  assert.ok(texts.horses?.includes(`${EXPIRES[language]} ${medium(transfers[0].expiresAt)}`), texts.horses);
  assert.ok(texts.share?.includes(`${EXPIRES[language]} ${medium(link.expiresAt)}`), texts.share);
  assert.deepEqual(americanDates(`${texts.horses}\n${texts.share}`), []);
  assert.ok(texts.home?.includes(HANOVERIAN[language]), texts.home);
  // The top bar's and the sidebar's controls are named in the language too, for assistive
  // technology and as the rail's tooltip.
  const names = (await app.execute(() =>
    ['[data-slot="sidebar-trigger"] .sr-only', '[data-slot="theme-toggle"] .sr-only'].map(
      (s) => document.querySelector(s)?.textContent ?? null,
    ).concat(document.querySelector('[data-slot="sidebar-rail"]')?.getAttribute('title') ?? null),
  )) as (string | null)[];
  for (const name of names) assert.ok(name && !['Toggle Sidebar', 'Toggle theme'].includes(name), `control named ${name}`);
  assertNothingCut(problems);
}

