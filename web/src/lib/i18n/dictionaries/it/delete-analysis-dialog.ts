import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analisi eliminata correttamente',
    description: 'Vuoi davvero eliminare questa analisi?',
    title: 'Elimina analisi',
    cancel: 'Annulla',
    delete: 'Elimina',
    deleting: 'Eliminazione...',
    error: "Impossibile eliminare l'analisi. Riprova.",
  },
} satisfies Dictionary;
