// The sign-in and account pages as their test files drive them: pages opened behind the splash,
// texts waited for, the sign-in form filled in, and the stand-in's outbox and registration.
import { type App, invoke } from './app.ts';
import { backend, until } from './backend.ts';
import { clickOn, fillIn } from './input.ts';

export async function openPage(app: App, path: string, language?: string) {
  await app.execute(
    (path: string, language: string | null) => {
      if (language) localStorage.setItem('pelmora-language', language);
      (window as any).__e2eOldPage = true;
      location.assign(path);
    },
    path,
    language ?? null,
  );
  await app.waitUntil(async () => app.execute(() => !(window as any).__e2eOldPage && document.readyState === 'complete'), {
    timeout: 30000,
    timeoutMsg: `${path} did not load`,
  });
  // Each new page boots behind the splash, which would take the first clicks.
  await until('the splash to go', async () => ((await app.execute(() => document.getElementById('app-splash') === null)) ? true : undefined));
}

export const where = (app: App) => app.execute(() => location.pathname + location.search) as Promise<string>;

export async function settlesOn(app: App, path: string, selector = 'body') {
  await until(`${path} with ${selector}`, async () =>
    (await where(app)) === path && (await app.execute((s: string) => document.querySelector(s) !== null, selector)) ? true : undefined,
  );
}

export const textOf = (app: App, selector: string) =>
  app.execute((s: string) => document.querySelector(s)?.textContent?.replace(/\s+/g, ' ').trim() ?? null, selector) as Promise<string | null>;

export async function shows(app: App, selector: string, expected: RegExp | string) {
  return until(`${selector} to show ${expected}`, async () => {
    const text = await textOf(app, selector);
    if (text === null) return undefined;
    return (typeof expected === 'string' ? text.includes(expected) : expected.test(text)) ? text : undefined;
  });
}

export async function signInWith(app: App, identifier: string, password: string) {
  await until('the sign-in form', async () =>
    (await app.execute(() => document.querySelector('[data-slot="sign-in-submit"]:not([disabled])') !== null)) ? true : undefined,
  );
  await fillIn(app, '#identifier', identifier);
  await fillIn(app, '#password', password);
  await clickOn(app, '[data-slot="sign-in-submit"]');
}

export async function signOut(app: App) {
  await openPage(app, '/resetpassword/logout');
  await settlesOn(app, '/', '[data-slot="sign-in-form"]');
}

// The e-mails of the stand-in's outbox: the link of the newest one of a kind, as the path and
// query the application opens.
export async function mailedLink(to: string, kind: string): Promise<string> {
  const mail = await until(`a ${kind} e-mail to ${to}`, async () => {
    const { emails } = await backend(`/__control/outbox?to=${encodeURIComponent(to)}&kind=${kind}`);
    return emails?.length ? emails.at(-1) : undefined;
  });
  const link = new URL(mail.link);
  return link.pathname + link.search;
}

export async function registerAccount(name: string) {
  const email = `${name}@pelmora.test`;
  const password = 'Canter#2024';
  await backend('/api/register', { body: { username: name, email, password, firstName: 'Test', lastName: 'Rider' } });
  return { email, password };
}

// The loopback servers come with the native sign-in commands; without them the browser cases wait.
export async function hasLoopbackServers(app: App): Promise<boolean> {
  const answer = await invoke(app, 'start_google_oauth_server', { state: 'probe' });
  return answer.ok;
}
