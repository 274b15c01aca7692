import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Excelente',
      good: 'Boa',
      fair: 'Razoável',
      poor: 'Fraca',
    },
  },
} satisfies Dictionary;
