import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Utmerket',
      good: 'God',
      fair: 'Middels',
      poor: 'Dårlig',
    },
  },
} satisfies Dictionary;
