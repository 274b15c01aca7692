import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: "Couldn't load your horses. Please try again.",
  },
} satisfies Dictionary;
