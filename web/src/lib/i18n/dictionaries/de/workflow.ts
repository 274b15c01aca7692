import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Video wird für das Hochladen vorbereitet...',
    completed: 'Analyse erfolgreich abgeschlossen!',
    processingResults: 'Analyse abgeschlossen! Ergebnisse werden verarbeitet...',
    queued: 'Deine Analyse beginnt in Kürze...',
  },
} satisfies Dictionary;
