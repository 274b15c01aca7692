import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Gastos',
  },
} satisfies Dictionary;
