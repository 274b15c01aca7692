import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Avansert visning',
  },
} satisfies Dictionary;
