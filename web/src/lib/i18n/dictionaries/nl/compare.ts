import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Geavanceerde weergave',
  },
} satisfies Dictionary;
