export { default as KeptVideosList } from './kept-videos-list.svelte';
export { default as UnsentAnalysesList } from './unsent-analyses-list.svelte';
