import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Annuller',
    delete: 'Slet',
    deleting: 'Sletter...',
    error: 'Analysen kunne ikke slettes. Prøv igen.',
  },
} satisfies Dictionary;
