import type { Dictionary } from '../../dictionary';

export default {
  timeline: {
    loadFailed: 'Impossible de charger les données de l’historique',
  },
} satisfies Dictionary;
