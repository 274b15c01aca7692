import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    title: 'Expenses',
    currency: 'Currency',
    currencyHint: "For diary prices and expenses. Changing it doesn't convert amounts already entered.",
  },
} satisfies Dictionary;
