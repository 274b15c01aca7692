import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Annuleren',
    delete: 'Verwijderen',
    deleting: 'Bezig met verwijderen...',
    error: 'Analyse verwijderen is mislukt. Probeer het opnieuw.',
  },
} satisfies Dictionary;
