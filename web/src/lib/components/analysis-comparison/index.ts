export { default as ComparisonView } from './comparison-view.svelte';
export { comparisonRoute, type ComparisonRoute } from './route-data';
