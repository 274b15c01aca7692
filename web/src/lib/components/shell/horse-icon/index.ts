export { default as HorseIcon } from './horse-icon.svelte';
