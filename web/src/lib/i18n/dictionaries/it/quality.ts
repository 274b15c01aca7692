import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Eccellente',
      good: 'Buona',
      fair: 'Discreta',
      poor: 'Scarsa',
    },
  },
} satisfies Dictionary;
