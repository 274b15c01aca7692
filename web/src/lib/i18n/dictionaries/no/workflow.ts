import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Klargjør videoen for sending...',
    completed: 'Analysen er fullført!',
    processingResults: 'Analysen er fullført! Resultatene behandles...',
    queued: 'Analysen din starter snart...',
  },
} satisfies Dictionary;
