import type { Dictionary } from '../../dictionary';

export default {
  keptVideos: {
    listTitle: 'Guardados para más tarde',
    listHint: 'Revisados en este teléfono, aún no enviados. Abre uno para analizarlo.',
    notSent: 'No enviado',
    pageTitle: 'Vídeo guardado para más tarde',
    pageDescription: '{name} · revisado el {date}',
    notFound: 'Este vídeo ya no está en este teléfono.',
    notCounted: 'Este vídeo aún no se ha enviado y no cuenta como análisis hasta que lo analices.',
    keepForLater: 'Guardar para más tarde',
    delete: 'Eliminar',
    confirmDeleteTitle: '¿Eliminar este vídeo?',
    confirmDeleteDesc: 'El vídeo guardado en este teléfono se eliminará. Esta acción no se puede deshacer.',
    deleted: 'Vídeo eliminado.',
    keptToast: 'Vídeo guardado en este teléfono. Lo encontrarás en Análisis cuando quieras analizarlo.',
  },
} satisfies Dictionary;
