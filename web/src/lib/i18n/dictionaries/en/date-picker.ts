import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Pick a date',
    month: 'Month',
    year: 'Year',
    previousMonth: 'Previous month',
    nextMonth: 'Next month',
  },
} satisfies Dictionary;
