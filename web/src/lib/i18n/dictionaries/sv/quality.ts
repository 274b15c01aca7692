import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Utmärkt',
      good: 'Bra',
      fair: 'Godtagbar',
      poor: 'Dålig',
    },
  },
} satisfies Dictionary;
