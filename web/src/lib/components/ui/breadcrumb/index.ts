import Root from './breadcrumb.svelte';
import Item from './breadcrumb-item.svelte';
import Link from './breadcrumb-link.svelte';
import List from './breadcrumb-list.svelte';
import Separator from './breadcrumb-separator.svelte';

export {
  Root,
  Item,
  Link,
  List,
  Separator,
  Root as Breadcrumb,
  Item as BreadcrumbItem,
  Link as BreadcrumbLink,
  List as BreadcrumbList,
  Separator as BreadcrumbSeparator,
};
