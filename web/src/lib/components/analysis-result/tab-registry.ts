// FIXME: the result tabs bring the components of each tab; until then every tab has nothing to
// load, and the loading machinery works the same over the empty groups.

import type { TabRegistry } from './result-tabs.svelte';

export const RESULT_TAB_REGISTRY: TabRegistry = {
  general: [],
  'head-bobbing': [],
  'leg-angles': [],
  'angles-per-time': [],
};
