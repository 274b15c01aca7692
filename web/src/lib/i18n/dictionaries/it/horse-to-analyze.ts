import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Impossibile caricare i tuoi cavalli. Riprova.',
  },
} satisfies Dictionary;
