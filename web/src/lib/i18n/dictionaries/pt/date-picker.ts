import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Escolha uma data',
    month: 'Mês',
    year: 'Ano',
    previousMonth: 'Mês anterior',
    nextMonth: 'Mês seguinte',
  },
} satisfies Dictionary;
