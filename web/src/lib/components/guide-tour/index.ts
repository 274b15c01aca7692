export { default as GuideTourDialog } from './guide-tour-dialog.svelte';
