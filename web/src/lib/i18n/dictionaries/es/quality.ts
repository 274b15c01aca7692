import type { Dictionary } from '../../dictionary';

export default {
  quality: {
    labels: {
      excellent: 'Excelente',
      good: 'Buena',
      fair: 'Aceptable',
      poor: 'Deficiente',
    },
  },
} satisfies Dictionary;
