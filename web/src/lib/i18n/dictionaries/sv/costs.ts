import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Utgifter',
    currency: 'Valuta',
    currencyHint:
      'För priser och utgifter i dagboken. En ändring räknar inte om belopp som redan har angetts.',
  },
} satisfies Dictionary;
