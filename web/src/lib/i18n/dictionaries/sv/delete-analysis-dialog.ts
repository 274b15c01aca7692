import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Avbryt',
    delete: 'Radera',
    deleting: 'Raderar...',
    error: 'Det gick inte att radera analysen. Försök igen.',
  },
} satisfies Dictionary;
