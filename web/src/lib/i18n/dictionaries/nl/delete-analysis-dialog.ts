import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analyse verwijderd',
    description: 'Weet je zeker dat je deze analyse wilt verwijderen?',
    title: 'Analyse verwijderen',
    cancel: 'Annuleren',
    delete: 'Verwijderen',
    deleting: 'Bezig met verwijderen...',
    error: 'Analyse verwijderen is mislukt. Probeer het opnieuw.',
  },
} satisfies Dictionary;
