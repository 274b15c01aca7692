export { default as HorseSelect } from './horse-select.svelte';
export type { RemoteHorse, RemoteSearch } from './horse-search.svelte';
