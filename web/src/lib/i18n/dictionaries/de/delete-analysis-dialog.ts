import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Abbrechen',
    delete: 'Löschen',
    deleting: 'Wird gelöscht...',
    error: 'Die Analyse konnte nicht gelöscht werden. Bitte versuche es erneut.',
  },
} satisfies Dictionary;
