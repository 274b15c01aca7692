// After its web process ended, the native side loads the application page again with a mark in
// the address. The interface tells the user once and takes the mark out of the address, so that a
// later reload does not tell it again.

import { toast } from 'svelte-sonner';

const MARK = 'webProcessEnded';

// The address the interface started on, read when the root layout's modules load: the layout's
// first load may already have moved on (to the signed-in area) when the layout starts.
let startAddress: string | undefined = typeof location === 'undefined' ? undefined : location.href;

const carriesMark = (address: string): boolean => new URL(address).searchParams.get(MARK) === '1';

/** Shows the notice when the interface started on the marked address, at most once per page load. */
export function noticeWebProcessEnded(translate: (key: string) => string): void {
  const start = startAddress;
  startAddress = undefined;
  if (start === undefined || !carriesMark(start)) return;
  toast.info(translate('notices.webProcessEnded'));
  const current = new URL(location.href);
  if (!current.searchParams.has(MARK)) return;
  current.searchParams.delete(MARK);
  // The router keeps its own record in the history entry's state: it stays.
  history.replaceState(history.state, '', current);
}
