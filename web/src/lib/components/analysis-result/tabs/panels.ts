import type { Component } from 'svelte';
import type { TabProps } from './tab-props';

type Panel = () => Promise<{ default: Component<TabProps> }>;

// Each tab's panel, imported when the tab is first opened.
export const TAB_PANELS: Record<string, Panel> = {
  general: () => import('./general-tab.svelte'),
  'head-bobbing': () => import('./head-tab.svelte'),
  'leg-angles': () => import('./legs-tab.svelte'),
  'angles-per-time': () => import('./joints-tab.svelte'),
};
