export { default as AnalysisShareDialog } from './analysis-share-dialog.svelte';
export { personName, ShareDialogState } from './share-dialog-state.svelte';
