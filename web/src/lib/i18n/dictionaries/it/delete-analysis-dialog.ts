import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Annulla',
    delete: 'Elimina',
    deleting: 'Eliminazione...',
    error: "Impossibile eliminare l'analisi. Riprova.",
  },
} satisfies Dictionary;
