import type { Dictionary } from '../../dictionary';

export default {
  horseToAnalyze: {
    loadFailed: 'No se pudieron cargar tus caballos. Inténtalo de nuevo.',
  },
} satisfies Dictionary;
