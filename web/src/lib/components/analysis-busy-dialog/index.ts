export { default as AnalysisBusyDialog } from './analysis-busy-dialog.svelte';
