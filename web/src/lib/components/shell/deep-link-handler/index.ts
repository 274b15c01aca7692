export { default as DeepLinkHandler } from './deep-link-handler.svelte';
