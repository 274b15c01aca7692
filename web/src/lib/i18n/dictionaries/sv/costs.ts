import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Utgifter',
  },
} satisfies Dictionary;
