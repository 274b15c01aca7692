import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Datum wählen',
    month: 'Monat',
    year: 'Jahr',
    previousMonth: 'Vorheriger Monat',
    nextMonth: 'Nächster Monat',
  },
} satisfies Dictionary;
