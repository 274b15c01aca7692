import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Widok zaawansowany',
  },
} satisfies Dictionary;
