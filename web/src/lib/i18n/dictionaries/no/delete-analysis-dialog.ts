import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Avbryt',
    delete: 'Slett',
    deleting: 'Sletter...',
    error: 'Kunne ikke slette analysen. Prøv igjen.',
  },
} satisfies Dictionary;
