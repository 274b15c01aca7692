import type { DateValue } from '@internationalized/date';

export interface CalendarLabels {
  previousMonth: string;
  nextMonth: string;
  month: string;
  year: string;
}

export interface CalendarDaySnippetProps {
  day: DateValue;
  /** The month whose grid holds the cell; days of the neighbouring months fill its first and last week. */
  month: DateValue;
  outsideMonth: boolean;
}
