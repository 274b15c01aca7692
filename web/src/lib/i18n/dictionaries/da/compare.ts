import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Avanceret visning',
  },
} satisfies Dictionary;
