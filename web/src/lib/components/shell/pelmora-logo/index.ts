export { default as PelmoraLogo } from './pelmora-logo.svelte';
export { default as logoArtwork } from './artwork.json';
