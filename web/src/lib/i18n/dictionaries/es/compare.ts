import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Vista avanzada',
  },
} satisfies Dictionary;
