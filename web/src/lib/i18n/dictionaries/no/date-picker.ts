import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Velg en dato',
    month: 'Måned',
    year: 'År',
    previousMonth: 'Forrige måned',
    nextMonth: 'Neste måned',
  },
} satisfies Dictionary;
