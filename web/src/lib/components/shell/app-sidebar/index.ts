export { default as AppSidebar } from './app-sidebar.svelte';
export { ADMIN_ITEM, isSidebarItemActive, MAIN_ITEMS, type SidebarItem, type SidebarItemId } from './items';
