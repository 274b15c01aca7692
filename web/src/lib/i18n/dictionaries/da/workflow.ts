import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Gør videoen klar til afsendelse...',
    completed: 'Analysen er gennemført!',
    processingResults: 'Analysen er gennemført! Resultaterne behandles...',
    queued: 'Din analyse starter snart...',
  },
} satisfies Dictionary;
