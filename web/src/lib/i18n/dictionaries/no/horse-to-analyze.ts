import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Kunne ikke laste inn hestene dine. Prøv igjen.',
  },
} satisfies Dictionary;
