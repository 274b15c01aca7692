// The root layout's reception of links: the application event for links opened while it runs
// (and from second launches), the window event as a fallback, and the links of this launch.

import { listen, type UnlistenFn } from '$lib/native/core';
import { getCurrent } from '$lib/native/deepLink';
import { handleDeepLink } from './handle-deep-link';

/** The window event through which a link can reach the page when the native event cannot. */
export const WINDOW_DEEP_LINK_EVENT = 'deep-link';

/** Starts listening; answers the function that stops. */
export function listenForDeepLinks(
  route: (link: string) => void = (link) => void handleDeepLink(link),
): () => void {
  let stopped = false;
  let unlisten: UnlistenFn | null = null;
  let removeWindowListener: (() => void) | null = null;

  void (async () => {
    console.debug('Setting up deep link listener...');
    try {
      const stop = await listen('deep-link', (event) => {
        console.debug('Deep link received', event.payload);
        route(event.payload);
      });
      if (stopped) stop();
      else unlisten = stop;
      console.debug('Deep link listener set up successfully');
    } catch (error) {
      console.error('Failed to set up deep link listener:', error);
      if (stopped) return;
      const onWindowLink = (event: Event) => {
        const detail = (event as CustomEvent<unknown>).detail;
        console.debug('Deep link received (fallback)', detail);
        if (typeof detail === 'string') route(detail);
      };
      window.addEventListener(WINDOW_DEEP_LINK_EVENT, onWindowLink);
      removeWindowListener = () => window.removeEventListener(WINDOW_DEEP_LINK_EVENT, onWindowLink);
    }
  })();

  getCurrent().then(
    (links) => {
      if (!stopped && Array.isArray(links)) for (const link of links) route(link);
    },
    () => {
      // A launch without the plug-in's answer simply has no start links.
    },
  );

  return () => {
    stopped = true;
    unlisten?.();
    removeWindowListener?.();
  };
}
