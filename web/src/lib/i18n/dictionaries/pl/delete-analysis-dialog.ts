import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    cancel: 'Anuluj',
    delete: 'Usuń',
    deleting: 'Usuwanie...',
    error: 'Nie udało się usunąć analizy. Spróbuj ponownie.',
  },
} satisfies Dictionary;
