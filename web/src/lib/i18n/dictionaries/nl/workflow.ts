import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Video wordt voorbereid om te verzenden...',
    completed: 'Analyse met succes voltooid!',
    processingResults: 'Analyse voltooid! Resultaten worden verwerkt...',
    queued: 'Je analyse begint zo...',
  },
} satisfies Dictionary;
