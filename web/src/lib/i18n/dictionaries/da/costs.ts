import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Udgifter',
    currency: 'Valuta',
    currencyHint:
      'Til priser og udgifter i dagbogen. En ændring omregner ikke beløb, der allerede er indtastet.',
  },
} satisfies Dictionary;
