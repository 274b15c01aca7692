import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Nie udało się wczytać Twoich koni. Spróbuj ponownie.',
  },
} satisfies Dictionary;
