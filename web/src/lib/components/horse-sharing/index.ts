export { default as HorseSharingControls } from './horse-sharing-controls.svelte';
