import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analysen ble slettet',
    description: 'Er du sikker på at du vil slette denne analysen?',
    title: 'Slett analyse',
    cancel: 'Avbryt',
    delete: 'Slett',
    deleting: 'Sletter...',
    error: 'Kunne ikke slette analysen. Prøv igjen.',
  },
} satisfies Dictionary;
