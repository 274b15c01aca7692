import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    advancedView: 'Erweiterte Ansicht',
  },
} satisfies Dictionary;
