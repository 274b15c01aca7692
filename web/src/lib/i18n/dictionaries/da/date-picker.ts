import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Vælg en dato',
    month: 'Måned',
    year: 'År',
    previousMonth: 'Forrige måned',
    nextMonth: 'Næste måned',
  },
} satisfies Dictionary;
