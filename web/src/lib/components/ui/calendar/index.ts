import Root from './calendar.svelte';
import Caption from './calendar-caption.svelte';
import Cell from './calendar-cell.svelte';
import Day from './calendar-day.svelte';

export type { CalendarDaySnippetProps, CalendarLabels } from './types';

export { Root, Caption, Cell, Day, Root as Calendar };
