export { default as SidebarBrand } from './sidebar-brand.svelte';
