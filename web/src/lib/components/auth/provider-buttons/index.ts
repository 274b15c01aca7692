export { default as ProviderButtons } from './provider-buttons.svelte';
