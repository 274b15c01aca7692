import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Dine heste kunne ikke indlæses. Prøv igen.',
  },
} satisfies Dictionary;
