import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Välj ett datum',
    month: 'Månad',
    year: 'År',
    previousMonth: 'Föregående månad',
    nextMonth: 'Nästa månad',
  },
} satisfies Dictionary;
