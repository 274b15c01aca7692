export { default as KeptVideosList } from './kept-videos-list.svelte';
export { default as SendNowButton } from './send-now-button.svelte';
export { default as UnsentAnalysesList } from './unsent-analyses-list.svelte';
export { default as UnsentDeleteConfirm } from './unsent-delete-confirm.svelte';
