import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Vista avançada',
  },
} satisfies Dictionary;
