import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Wydatki',
  },
} satisfies Dictionary;
