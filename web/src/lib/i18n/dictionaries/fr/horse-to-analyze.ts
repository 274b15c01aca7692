import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Impossible de charger vos chevaux. Veuillez réessayer.',
  },
} satisfies Dictionary;
