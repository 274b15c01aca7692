import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Dina hästar kunde inte läsas in. Försök igen.',
  },
} satisfies Dictionary;
