export { default as AnalysisInfoTable } from './analysis-info-table.svelte';
export { QUALITY_FACTOR_PATTERNS, translateQualityFactor } from './quality-factors';
