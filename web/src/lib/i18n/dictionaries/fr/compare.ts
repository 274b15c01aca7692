import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Vue avancée',
  },
} satisfies Dictionary;
