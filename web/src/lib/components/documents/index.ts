export { default as DocumentDatesList } from './document-dates-list.svelte';
export { default as DocumentDeleteDialog } from './document-delete-dialog.svelte';
export { default as DocumentDetails } from './document-details.svelte';
export { default as DocumentEditDialog } from './document-edit-dialog.svelte';
export { default as DocumentsTable } from './documents-table.svelte';
export { DocumentActions } from './document-actions.svelte';
export { default as DocumentRowActions } from './document-row-actions.svelte';
