// The user's web browser in a run: the application's requests to open an address land in a file
// (run.mjs makes a recorder the default handler of http and https), and a test opens them here in
// WebKit's MiniBrowser under its own driver, so that provider pages, their redirects and the
// pages of the application's loopback servers run with their scripts.
import { existsSync, readFileSync } from 'node:fs';
import { remote } from 'webdriverio';

import { until } from './backend.ts';

export type Browser = WebdriverIO.Browser;

const MINI_BROWSER = '/usr/lib/x86_64-linux-gnu/webkitgtk-6.0/MiniBrowser';
const openedFile = () => process.env.PELMORA_E2E_OPENED_URLS!;

/** Every address the application asked the system to open, oldest first. */
export function openedUrls(): string[] {
  if (!existsSync(openedFile())) return [];
  return readFileSync(openedFile(), 'utf8').split('\n').filter(Boolean);
}

/** Waits for the next address the application opens after `seen` of them were opened. */
export function nextOpenedUrl(seen: number, what = 'the browser to be opened'): Promise<string> {
  return until(what, async () => openedUrls()[seen]);
}

/** Opens `url` in a new browser window; the caller ends it with `closeBrowser`. */
export async function openInBrowser(url: string): Promise<Browser> {
  const browser = await remote({
    hostname: '127.0.0.1',
    port: Number(process.env.PELMORA_E2E_BROWSER_DRIVER_PORT),
    path: '/',
    logLevel: 'warn',
    connectionRetryTimeout: 120000,
    capabilities: {
      // @ts-expect-error the driver's own capability
      'webkitgtk:browserOptions': { binary: MINI_BROWSER, args: ['--automation'] },
    },
  });
  await browser.url(url);
  return browser;
}

export async function closeBrowser(browser: Browser | undefined) {
  if (browser) await browser.deleteSession().catch(() => {});
}

/** The visible text of the browser's page; empty while it loads or once it closed itself. */
export const browserText = (browser: Browser) =>
  (browser.execute(() => document.body?.innerText ?? '') as Promise<string>).catch(() => '');
