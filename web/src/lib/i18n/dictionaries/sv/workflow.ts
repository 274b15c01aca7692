import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Förbereder videon för sändning...',
    completed: 'Analysen är klar!',
    processingResults: 'Analysen är klar! Resultaten bearbetas...',
    queued: 'Din analys startar snart...',
  },
} satisfies Dictionary;
