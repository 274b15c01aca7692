import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Excellent',
      good: 'Good',
      fair: 'Fair',
      poor: 'Poor',
    },
  },
} satisfies Dictionary;
