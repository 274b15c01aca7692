import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Je paarden konden niet worden geladen. Probeer het opnieuw.',
  },
} satisfies Dictionary;
