import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Vista avanzata',
  },
} satisfies Dictionary;
