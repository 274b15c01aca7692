export { default as HorseFilesTab } from './horse-files-tab.svelte';
