import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Avancerad vy',
  },
} satisfies Dictionary;
