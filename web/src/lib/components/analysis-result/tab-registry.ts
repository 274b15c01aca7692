import type { TabRegistry } from './result-tabs.svelte';
import { TAB_PANELS } from './tabs/panels';

export const RESULT_TAB_REGISTRY: TabRegistry = Object.fromEntries(
  Object.entries(TAB_PANELS).map(([tab, panel]) => [tab, [panel]]),
);
