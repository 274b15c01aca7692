import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Ausgaben',
  },
} satisfies Dictionary;
