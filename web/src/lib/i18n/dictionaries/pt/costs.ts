import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Despesas',
  },
} satisfies Dictionary;
