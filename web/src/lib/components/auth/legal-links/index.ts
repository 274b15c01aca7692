export { default as LegalLinks } from './legal-links.svelte';
