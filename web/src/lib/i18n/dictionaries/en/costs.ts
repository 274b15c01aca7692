import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Expenses',
  },
} satisfies Dictionary;
