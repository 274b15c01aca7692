import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analyse erfolgreich gelöscht',
    description: 'Möchtest du diese Analyse wirklich löschen?',
    title: 'Analyse löschen',
    cancel: 'Abbrechen',
    delete: 'Löschen',
    deleting: 'Wird gelöscht...',
    error: 'Die Analyse konnte nicht gelöscht werden. Bitte versuche es erneut.',
  },
} satisfies Dictionary;
