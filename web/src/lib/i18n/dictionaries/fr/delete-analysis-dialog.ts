import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Annuler',
    delete: 'Supprimer',
    deleting: 'Suppression...',
    error: "Impossible de supprimer l'analyse. Veuillez réessayer.",
  },
} satisfies Dictionary;
