export { default as AnalysisStep } from './analysis-step.svelte';
export { default as HorseStep } from './horse-step.svelte';
export { default as StepIndicator } from './step-indicator.svelte';
export { default as VideoStep } from './video-step.svelte';
