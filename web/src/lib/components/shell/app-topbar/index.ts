export { default as AppTopbar } from './app-topbar.svelte';
export { horseIdFromPath } from './horse-from-path';
export type { BreadcrumbEntry } from './types';
