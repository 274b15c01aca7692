// The result page of an analysis as the tests read it: texts, waits and opening an analysis.
import type { App } from './app.ts';
import { until } from './backend.ts';
import { openPage } from './page.ts';

export const pathname = (app: App) => app.execute(() => location.pathname) as Promise<string>;
export const text = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector) as Promise<
    string | null
  >;
export const bodyText = (app: App) => app.execute(() => document.body.innerText) as Promise<string>;

export async function shown(app: App, selector: string, limitMs = 30_000) {
  await until(selector, async () => ((await app.execute((s: string) => !!document.querySelector(s), selector)) ? true : undefined), limitMs);
}

export async function showsText(app: App, wanted: string, limitMs = 30_000) {
  await until(`"${wanted}"`, async () => ((await bodyText(app)).includes(wanted) ? true : undefined), limitMs);
}

export async function openAnalysis(app: App, id: string) {
  await openPage(app, `/app/analyses/${id}`);
  await shown(app, '[data-testid="result-title"]');
  await until('the splash to go', async () => ((await app.execute(() => document.getElementById('app-splash') === null)) ? true : undefined));
}

export async function videoLoaded(app: App) {
  await until('the video to load', async () =>
    (await app.execute(() => (document.querySelector('[data-slot="video-player"] video') as HTMLVideoElement | null)?.readyState ?? 0)) >= 2
      ? true
      : undefined,
  );
}
