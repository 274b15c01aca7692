import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    title: 'Análisis',
  },
  analysis: {
    analyzeBtn: 'Analizar vídeo',
  },
  common: {
    back: 'Atrás',
  },
  keptVideos: {
    pageTitle: 'Vídeo guardado para más tarde',
    pageDescription: '{name} · revisado el {date}',
    notFound: 'Este vídeo ya no está en este teléfono.',
    notCounted: 'Este vídeo aún no se ha enviado y no cuenta como análisis hasta que lo analices.',
    keepForLater: 'Guardar para más tarde',
    delete: 'Eliminar',
    confirmDeleteTitle: '¿Eliminar este vídeo?',
    confirmDeleteDesc: 'El vídeo guardado en este teléfono se eliminará. Esta acción no se puede deshacer.',
    deleted: 'Vídeo eliminado.',
  },
  videoEditor: {
    validation: {
      warnings: 'Atención antes de continuar',
      passed: 'El vídeo parece correcto',
      allGood: 'No se detectaron problemas.',
    },
  },
} satisfies Dictionary;
