export { default as DocumentsUploadDialog } from './documents-upload-dialog.svelte';
