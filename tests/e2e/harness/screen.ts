// What the tests read off the interface's screen: texts, the address, toasts and the splash, and
// a horse's page opened once it shows.
import type { App } from './app.ts';
import { until } from './backend.ts';
import { openPage } from './page.ts';

/** The visible text of the first element that matches, or null when none does. */
export const textOf = (app: App, selector: string) =>
  app.execute((s: string) => (document.querySelector(s) as HTMLElement | null)?.innerText ?? null, selector) as Promise<string | null>;

export const pathOf = (app: App) => app.execute(() => location.pathname) as Promise<string>;

export const toastTexts = (app: App) =>
  app.execute(() => [...document.querySelectorAll('[data-sonner-toast]')].map((toast) => (toast as HTMLElement).innerText)) as Promise<string[]>;

/** Waits for a toast that contains `text`; a failure names the toasts that were shown. */
export const toastSays = (app: App, text: string) =>
  until(`the toast "${text}"`, async () => ((await toastTexts(app)).some((toast) => toast.includes(text)) ? true : undefined)).catch(
    async (error: Error) => {
      throw new Error(`${error.message}; toasts: ${(await toastTexts(app).catch(() => [])).join(' | ')}`);
    },
  );

/** Waits until nothing matches `selector`. */
export const gone = (app: App, selector: string) =>
  until(`${selector} to go`, async () => ((await textOf(app, selector)) === null ? true : undefined));

// Pages are under the splash until it fades out; screenshots wait for it to go.
export const splashGone = (app: App) =>
  until('the splash to go', async () => ((await app.execute(() => document.getElementById('app-splash') === null)) ? true : undefined));

/** Opens the page of the horse `horseId` and waits until it shows `name`, with the splash gone. */
export async function openHorsePage(app: App, horseId: string, name: string, search = '') {
  await openPage(app, `/app/horses/${encodeURIComponent(horseId)}${search}`);
  await until(`${name}'s page`, async () => ((await textOf(app, '[data-testid="horse-name"]'))?.trim() === name ? true : undefined));
  await splashGone(app);
}

// The window's frames come slowly under the test display, so pointer clicks can land on a dialog
// that is still zooming in. Where the keyboard is the person's, a field or control gets the focus
// as Tab would give it, and real keys go to it.
export async function focusOn(app: App, selector: string) {
  const found = await app.execute((s: string) => {
    const element = document.querySelector(s) as HTMLElement | null;
    element?.scrollIntoView({ block: 'center' });
    element?.focus();
    return !!element && document.activeElement === element;
  }, selector);
  if (!found) throw new Error(`nothing to focus at ${selector}`);
}
