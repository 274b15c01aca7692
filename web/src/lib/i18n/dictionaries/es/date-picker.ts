import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Elige una fecha',
    month: 'Mes',
    year: 'Año',
    previousMonth: 'Mes anterior',
    nextMonth: 'Mes siguiente',
  },
} satisfies Dictionary;
