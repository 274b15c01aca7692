// A counter that the list pages watch: raising it makes them load their data again.

import { writable } from 'svelte/store';

export const refreshTrigger = writable(0);

export function bumpRefreshTrigger(): void {
  refreshTrigger.update((count) => count + 1);
}
