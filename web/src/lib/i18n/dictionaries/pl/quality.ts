import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Doskonała',
      good: 'Dobra',
      fair: 'Przeciętna',
      poor: 'Słaba',
    },
  },
} satisfies Dictionary;
