import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Analisi',
  },
  analysis: {
    analyzeBtn: 'Analizza video',
  },
  common: {
    back: 'Indietro',
  },
  keptVideos: {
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
  },
  videoEditor: {
    validation: {
      warnings: 'Attenzione prima di continuare',
      passed: 'Il video sembra a posto',
      allGood: 'Nessun problema rilevato.',
    },
  },
} satisfies Dictionary;
