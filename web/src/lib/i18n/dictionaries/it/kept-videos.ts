import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Tenuti per dopo',
    listHint: 'Controllati su questo telefono, non ancora inviati. Aprine uno per analizzarlo.',
    notSent: 'Non inviato',
    pageTitle: 'Video tenuto per dopo',
    pageDescription: '{name} · controllato il {date}',
    notFound: 'Questo video non è più su questo telefono.',
    notCounted: 'Questo video non è ancora stato inviato e non conta come analisi finché non lo analizzi.',
    keepForLater: 'Tieni per dopo',
    delete: 'Elimina',
    confirmDeleteTitle: 'Eliminare questo video?',
    confirmDeleteDesc:
      "Il video tenuto su questo telefono verrà eliminato. L'operazione non può essere annullata.",
    deleted: 'Video eliminato.',
    keptToast: 'Video conservato su questo telefono. Lo trovi in Analisi quando vuoi analizzarlo.',
  },
} satisfies Dictionary;
