import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Uitstekend',
      good: 'Goed',
      fair: 'Redelijk',
      poor: 'Slecht',
    },
  },
} satisfies Dictionary;
