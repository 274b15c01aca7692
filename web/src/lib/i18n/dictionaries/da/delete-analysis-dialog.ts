import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analysen blev slettet',
    description: 'Er du sikker på, at du vil slette denne analyse?',
    title: 'Slet analyse',
    cancel: 'Annuller',
    delete: 'Slet',
    deleting: 'Sletter...',
    error: 'Analysen kunne ikke slettes. Prøv igen.',
  },
} satisfies Dictionary;
