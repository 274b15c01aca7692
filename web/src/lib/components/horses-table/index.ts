export { default as HorsesTable } from './horses-table.svelte';
export { default as HorsesTableSkeleton } from './horses-table-skeleton.svelte';
export { default as DeleteHorseDialog } from './delete-horse-dialog.svelte';
