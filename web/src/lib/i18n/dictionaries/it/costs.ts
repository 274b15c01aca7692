import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Spese',
  },
} satisfies Dictionary;
