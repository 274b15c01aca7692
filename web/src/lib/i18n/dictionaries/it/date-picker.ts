import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Scegli una data',
    month: 'Mese',
    year: 'Anno',
    previousMonth: 'Mese precedente',
    nextMonth: 'Mese successivo',
  },
} satisfies Dictionary;
