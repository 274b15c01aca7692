import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: "Preparazione del video per l'invio...",
    completed: 'Analisi completata con successo!',
    processingResults: 'Analisi completata! Elaborazione dei risultati...',
    queued: 'La tua analisi inizierà a breve...',
  },
} satisfies Dictionary;
