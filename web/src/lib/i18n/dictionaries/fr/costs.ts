import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Dépenses',
    currency: 'Devise',
    currencyHint:
      'Pour les prix et les dépenses du carnet. La modifier ne convertit pas les montants déjà saisis.',
  },
} satisfies Dictionary;
