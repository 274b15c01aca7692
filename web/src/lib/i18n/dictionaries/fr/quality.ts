import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Excellente',
      good: 'Bonne',
      fair: 'Moyenne',
      poor: 'Faible',
    },
  },
} satisfies Dictionary;
