export { default as ChartCard } from './chart-card.svelte';
export { default as ChartCardActions } from './chart-card-actions.svelte';
export { default as ChartFullscreenWrapper } from './chart-fullscreen-wrapper.svelte';
export { default as InfoPopover } from './info-popover.svelte';
export { default as LegMetricTile } from './leg-metric-tile.svelte';
export { default as MetricTile } from './metric-tile.svelte';
export { default as PassSections } from './pass-sections.svelte';
