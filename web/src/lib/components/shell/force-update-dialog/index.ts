export { default as ForceUpdateDialog } from './force-update-dialog.svelte';
