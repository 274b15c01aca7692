export { default as KeptVideoView } from './kept-video-view.svelte';
export { KeptVideoState } from './kept-video-state.svelte';
