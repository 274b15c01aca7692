import type { Dictionary } from '../../dictionary';

export default {
  deleteAnalysisDialog: {
    success: 'Analysen har raderats',
    description: 'Är du säker på att du vill radera den här analysen?',
    title: 'Radera analys',
    cancel: 'Avbryt',
    delete: 'Radera',
    deleting: 'Raderar...',
    error: 'Det gick inte att radera analysen. Försök igen.',
  },
} satisfies Dictionary;
