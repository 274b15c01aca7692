export { default as BasicInfoDialog } from './basic-info-dialog.svelte';
export { default as DeleteAccountDialog } from './delete-account-dialog.svelte';
export { default as EmailDialog } from './email-dialog.svelte';
export { default as InfoPanel } from './info-panel.svelte';
export { default as InfoRow } from './info-row.svelte';
export { default as PasswordDialog } from './password-dialog.svelte';
