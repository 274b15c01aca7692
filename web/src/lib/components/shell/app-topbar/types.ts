import type { ResolvedPathname } from '$app/types';

/** One step of the top bar's breadcrumb trail, from the home page to the current page. */
export interface BreadcrumbEntry {
  label: string;
  href: ResolvedPathname;
}
