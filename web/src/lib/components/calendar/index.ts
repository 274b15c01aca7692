export { default as AddReminderDialog } from './add-reminder-dialog.svelte';
export { default as CalendarDayCell } from './calendar-day-cell.svelte';
export { default as CalendarDayDetails } from './calendar-day-details.svelte';
export { default as CalendarHorseFilter } from './calendar-horse-filter.svelte';
export { default as CalendarLegend } from './calendar-legend.svelte';
export { longDayWithWeekday } from './calendar-format';
export * from './calendar-model';
export { CalendarPageData } from './calendar-page-state.svelte';
