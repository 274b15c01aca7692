import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Uitgaven',
  },
} satisfies Dictionary;
