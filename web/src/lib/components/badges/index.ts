// Small badges of analyses and horses, all drawn on the coloured pill `link-button`.

export { default as AnomaliesBadge } from './anomalies-badge.svelte';
export { default as GaitBadge } from './gait-badge.svelte';
export { default as HorseColorBadge } from './horse-color-badge.svelte';
export { default as HorseColorIcon } from './horse-color-icon.svelte';
export { default as HorseGenderBadge } from './horse-gender-badge.svelte';
export { default as HorseGenderIcon } from './horse-gender-icon.svelte';
export { default as QualityBadge } from './quality-badge.svelte';
export { anomalyCount, anomalyLevel, type AnomalyLevel } from './anomaly-level';
export { genderColorOf, swatchOf, type Swatch } from './swatches';
export { default as AnalysisStatusBadge } from './analysis-status-badge.svelte';
