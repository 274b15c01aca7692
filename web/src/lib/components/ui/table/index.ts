import Root from './table.svelte';
import Body from './table-body.svelte';
import Caption from './table-caption.svelte';
import Cell from './table-cell.svelte';
import Empty from './table-empty.svelte';
import Footer from './table-footer.svelte';
import Head from './table-head.svelte';
import Header from './table-header.svelte';
import Row from './table-row.svelte';
import SortButton from './table-sort-button.svelte';

export {
  Root,
  Body,
  Caption,
  Cell,
  Empty,
  Footer,
  Head,
  Header,
  Row,
  SortButton,
  Root as Table,
  Body as TableBody,
  Caption as TableCaption,
  Cell as TableCell,
  Empty as TableEmpty,
  Footer as TableFooter,
  Head as TableHead,
  Header as TableHeader,
  Row as TableRow,
  SortButton as TableSortButton,
};
