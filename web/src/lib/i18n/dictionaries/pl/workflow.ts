import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Przygotowywanie filmu do wysłania...',
    completed: 'Analiza zakończona pomyślnie!',
    processingResults: 'Analiza zakończona! Przetwarzanie wyników...',
    queued: 'Twoja analiza wkrótce się rozpocznie...',
  },
} satisfies Dictionary;
