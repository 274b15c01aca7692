export { default as AnalysisConditions } from './analysis-conditions.svelte';
export * from './conditions';
