import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Fremragende',
      good: 'God',
      fair: 'Middel',
      poor: 'Dårlig',
    },
  },
} satisfies Dictionary;
