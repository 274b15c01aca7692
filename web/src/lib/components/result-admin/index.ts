export { default as ResultAdminPanel } from './result-admin-panel.svelte';
