import type { Dictionary } from '../../dictionary';

export default {
  datePicker: {
    placeholder: 'Wybierz datę',
    month: 'Miesiąc',
    year: 'Rok',
    previousMonth: 'Poprzedni miesiąc',
    nextMonth: 'Następny miesiąc',
  },
} satisfies Dictionary;
