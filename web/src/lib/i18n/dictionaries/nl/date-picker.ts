import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Kies een datum',
    month: 'Maand',
    year: 'Jaar',
    previousMonth: 'Vorige maand',
    nextMonth: 'Volgende maand',
  },
} satisfies Dictionary;
