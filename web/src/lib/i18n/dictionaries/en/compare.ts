import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Advanced view',
  },
} satisfies Dictionary;
