// The splash that index.html paints before any module loads: removing it once the first usable
// screen is ready, a watchdog for when no screen claims it, and the explanation of a slow start.

import type { ConnectionProblem } from '$lib/services/connectivity/diagnosis';

export type { ConnectionProblem };

declare global {
  interface Window {
    /** When the page's closing script ran: the start of the logo's intro. */
    __pelmoraSplashStart?: number;
  }
}

/** Answers why the backend cannot be reached, or null when it can. */
export type DiagnoseConnection = (
  healthLimitMs?: number,
  probeLimitMs?: number,
) => Promise<ConnectionProblem | null>;

// The lead-in and the intro of the logo: a fast start never cuts the logo off half drawn.
export const SPLASH_MIN_VISIBLE_MS = 1610;
export const SPLASH_WATCHDOG_MS = 12000;
export const SLOW_START_PROBE_DELAY_MS = 2000;
export const SPLASH_FADE_MS = 300;
const HEALTH_LIMIT_MS = 4000;
const PROBE_LIMIT_MS = 3000;

export const PROBLEM_KEYS: Record<ConnectionProblem, string> = {
  offline: 'common.splashOffline',
  'no-internet': 'common.splashNoInternet',
  'api-down': 'common.splashServerDown',
  'api-slow': 'common.splashServerSlow',
};

let dismissalRequested = false;
let watchdog: ReturnType<typeof setTimeout> | undefined;

function splashElement(): HTMLElement | null {
  return typeof document === 'undefined' ? null : document.getElementById('app-splash');
}

function hideSplash() {
  const splash = splashElement();
  if (!splash) return;
  requestAnimationFrame(() => {
    splash.classList.add('app-splash-hide');
    setTimeout(() => splash.remove(), SPLASH_FADE_MS);
  });
}

/** Called by the first usable screen; any later call does nothing. */
export function dismissAppSplash(): void {
  if (dismissalRequested || !splashElement()) return;
  dismissalRequested = true;
  // The moment the first usable screen was ready, for the start-up benchmark and the profiler.
  performance.mark('pelmora:splash-dismiss-requested');
  clearTimeout(watchdog);
  watchdog = undefined;
  const start = window.__pelmoraSplashStart;
  const elapsed = typeof start === 'number' ? Date.now() - start : SPLASH_MIN_VISIBLE_MS;
  const remaining = SPLASH_MIN_VISIBLE_MS - elapsed;
  if (remaining > 0) setTimeout(hideSplash, remaining);
  else hideSplash();
}

/** Armed once by the root layout: no screen may leave the splash up for good. */
export function startSplashWatchdog(): void {
  if (watchdog !== undefined || dismissalRequested || !splashElement()) return;
  watchdog = setTimeout(() => {
    console.warn('[splash] No screen claimed the splash; dismissing it.');
    hideSplash();
  }, SPLASH_WATCHDOG_MS);
}

/**
 * Called once by the root layout: when the splash is still up after a while, finds out why and
 * says so in the user's language. The diagnosis module is loaded only then.
 */
export async function probeSlowStart(
  translate: (key: string) => string,
  loadDiagnosis: () => Promise<DiagnoseConnection>,
): Promise<void> {
  if (!splashElement()) return;
  await new Promise((resolve) => setTimeout(resolve, SLOW_START_PROBE_DELAY_MS));
  if (dismissalRequested || !splashElement()) return;

  let problem: ConnectionProblem | null;
  try {
    const diagnose = await loadDiagnosis();
    problem = await diagnose(HEALTH_LIMIT_MS, PROBE_LIMIT_MS);
  } catch (error) {
    console.warn('[splash] Slow-start diagnosis failed:', error);
    return;
  }
  const splash = splashElement();
  if (!problem || dismissalRequested || !splash) return;

  const message = document.getElementById('app-splash-message');
  const retry = document.getElementById('app-splash-retry');
  if (message) message.textContent = translate(PROBLEM_KEYS[problem]);
  if (retry) retry.textContent = translate('common.retry');
  splash.dataset.problem = problem;
  splash.classList.add('app-splash-slow');
}
