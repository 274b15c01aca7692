export { default as AnalysesTable } from './analyses-table.svelte';
export { default as AnalysesTableSkeleton } from './analyses-table-skeleton.svelte';
export { default as DeleteAnalysisDialog } from './delete-analysis-dialog.svelte';
export type { AnalysesTableProps } from './types';
export { CompareSelection } from './compare-selection.svelte';
