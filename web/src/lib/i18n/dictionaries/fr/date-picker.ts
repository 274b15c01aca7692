import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Choisir une date',
    month: 'Mois',
    year: 'Année',
    previousMonth: 'Mois précédent',
    nextMonth: 'Mois suivant',
  },
} satisfies Dictionary;
