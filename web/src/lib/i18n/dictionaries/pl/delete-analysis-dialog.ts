import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analiza została usunięta',
    description: 'Czy na pewno chcesz usunąć tę analizę?',
    title: 'Usuń analizę',
    cancel: 'Anuluj',
    delete: 'Usuń',
    deleting: 'Usuwanie...',
    error: 'Nie udało się usunąć analizy. Spróbuj ponownie.',
  },
} satisfies Dictionary;
