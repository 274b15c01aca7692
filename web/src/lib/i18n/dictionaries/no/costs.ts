import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Utgifter',
    currency: 'Valuta',
    currencyHint:
      'For priser og utgifter i dagboken. En endring regner ikke om beløp som allerede er lagt inn.',
  },
} satisfies Dictionary;
