import Root from './sidebar.svelte';
import Content from './sidebar-content.svelte';
import Footer from './sidebar-footer.svelte';
import Group from './sidebar-group.svelte';
import GroupContent from './sidebar-group-content.svelte';
import GroupLabel from './sidebar-group-label.svelte';
import Header from './sidebar-header.svelte';
import Inset from './sidebar-inset.svelte';
import Menu from './sidebar-menu.svelte';
import MenuButton from './sidebar-menu-button.svelte';
import MenuItem from './sidebar-menu-item.svelte';
import Provider from './sidebar-provider.svelte';
import Rail from './sidebar-rail.svelte';
import Separator from './sidebar-separator.svelte';
import Trigger from './sidebar-trigger.svelte';
import { sidebarMenuButtonVariants } from './variants';

export { useSidebar, SidebarState } from './context.svelte';
export * from './constants';
export { readSidebarCookie, sidebarCookie } from './cookie';

export {
  Root,
  Content,
  Footer,
  Group,
  GroupContent,
  GroupLabel,
  Header,
  Inset,
  Menu,
  MenuButton,
  MenuItem,
  Provider,
  Rail,
  Separator,
  Trigger,
  Root as Sidebar,
  Content as SidebarContent,
  Footer as SidebarFooter,
  Group as SidebarGroup,
  GroupContent as SidebarGroupContent,
  GroupLabel as SidebarGroupLabel,
  Header as SidebarHeader,
  Inset as SidebarInset,
  Menu as SidebarMenu,
  MenuButton as SidebarMenuButton,
  MenuItem as SidebarMenuItem,
  Provider as SidebarProvider,
  Rail as SidebarRail,
  Separator as SidebarSeparator,
  Trigger as SidebarTrigger,
  sidebarMenuButtonVariants,
};
