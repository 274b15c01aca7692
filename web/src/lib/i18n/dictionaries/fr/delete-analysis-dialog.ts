import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analyse supprimée avec succès',
    description: 'Voulez-vous vraiment supprimer cette analyse ?',
    title: "Supprimer l'analyse",
    cancel: 'Annuler',
    delete: 'Supprimer',
    deleting: 'Suppression...',
    error: "Impossible de supprimer l'analyse. Veuillez réessayer.",
  },
} satisfies Dictionary;
