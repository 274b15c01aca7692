import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Ausgezeichnet',
      good: 'Gut',
      fair: 'Mittel',
      poor: 'Schwach',
    },
  },
} satisfies Dictionary;
