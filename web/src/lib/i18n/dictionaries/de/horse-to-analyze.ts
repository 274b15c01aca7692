import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'Deine Pferde konnten nicht geladen werden. Bitte versuche es erneut.',
  },
} satisfies Dictionary;
