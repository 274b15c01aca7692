import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Wydatki',
    currency: 'Waluta',
    currencyHint: 'Dla cen i wydatków w dzienniku. Zmiana nie przelicza już wprowadzonych kwot.',
  },
} satisfies Dictionary;
