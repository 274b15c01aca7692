// The small marks of a day and of the legend, in one order and one look.

import type { DayMarks } from './calendar-model';

export const MARKS: readonly { kind: keyof DayMarks; label: string; className: string }[] = [
  { kind: 'analyses', label: 'calendar.analyses', className: 'bg-orange-500' },
  { kind: 'reminders', label: 'calendar.reminders', className: 'bg-sky-500' },
  { kind: 'files', label: 'horseDetails.tabDocuments', className: 'bg-violet-500' },
  {
    kind: 'suggestions',
    label: 'calendar.foundInFiles',
    className: 'border border-dashed border-violet-500',
  },
  { kind: 'birthday', label: 'calendar.birthdays', className: 'bg-pink-500' },
];
