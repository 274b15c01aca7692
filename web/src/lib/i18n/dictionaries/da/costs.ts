import type { Dictionary } from '../../dictionary';

export default {
  costs: {
    tab: 'Udgifter',
  },
} satisfies Dictionary;
