export { default as LegColorSwatch } from './leg-color-swatch.svelte';
export { default as PoseOverlayLayer } from './pose-overlay-layer.svelte';
export { default as WatchTag } from './watch-tag.svelte';
