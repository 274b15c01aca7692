// The sidebar's destinations and when each is shown as the current one.

import type { ResolvedPathname } from '$app/types';
import { routes } from '$lib/routes';

export type SidebarItemId = 'home' | 'horses' | 'analyses' | 'files' | 'calendar' | 'help' | 'admin';

export interface SidebarItem {
  id: SidebarItemId;
  /** Dictionary key of its label. */
  label: string;
  href: ResolvedPathname;
}

export const MAIN_ITEMS: readonly SidebarItem[] = [
  { id: 'home', label: 'sidebar.home', href: routes.home() },
  { id: 'horses', label: 'sidebar.horses', href: routes.horses() },
  { id: 'analyses', label: 'sidebar.analyses', href: routes.analyses() },
  { id: 'files', label: 'sidebar.files', href: routes.files() },
  { id: 'calendar', label: 'sidebar.calendar', href: routes.calendar() },
  { id: 'help', label: 'sidebar.help', href: routes.help() },
];

export const ADMIN_ITEM: SidebarItem = { id: 'admin', label: 'sidebar.admin', href: routes.admin() };

/** Home is current on its own page only, the lists also on the pages below them; Help and Admin never. */
export function isSidebarItemActive(item: SidebarItem, path: string): boolean {
  switch (item.id) {
    case 'home':
      return path === item.href;
    case 'help':
    case 'admin':
      return false;
    default:
      return path.includes(item.href);
  }
}
