// Links of the application's own URL scheme.

import { invokePlugin, listen, type UnlistenFn } from './core';

/** The URLs the application was launched with, or null when there were none. */
export function getCurrent(): Promise<string[] | null> {
  return invokePlugin<string[] | null>('deep-link', 'get_current');
}

/** Calls `handler` with the URLs opened while the application runs. */
export function onOpenUrl(handler: (urls: string[]) => void): Promise<UnlistenFn> {
  return listen('deep-link://new-url', (event) => handler(event.payload));
}
