import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Não foi possível carregar os seus cavalos. Tente novamente.',
  },
} satisfies Dictionary;
