import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Dépenses',
  },
} satisfies Dictionary;
