import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analizar vídeo nuevo',
    description: 'Consulta los análisis de tus caballos',
    queuedTitle: 'Pendiente de envío',
    queuedHint: 'Guardado en este teléfono, se envía automáticamente cuando la conexión es buena',
    analysesTable: {
      openMenu: 'Abrir menú',
      viewDetails: 'Ver detalles del análisis',
      delete: 'Eliminar análisis',
      header: {
        analysisFailedOnlyDesc: 'Este análisis ha fallado y los resultados no están disponibles.',
        analysisProcessingDesc: 'Este análisis aún se está procesando. Vuelve a consultarlo en unos minutos.',
        analysisProcessing: 'Análisis en curso',
        noResults: 'Sin resultados',
        searchBarMobile: 'Buscar...',
        searchBarDesktop: 'Buscar análisis...',
        date: 'Fecha',
        horse: 'Caballo',
        duration: 'Duración',
        gait: 'Aire',
        anomalies: 'Anomalías',
        status: 'Estado',
        quality: 'Calidad',
        actions: 'Acciones',
        detected: 'Detectadas',
        notDetected: 'No detectadas',
      },
    },
    gaits: {
      walk: 'Paso',
      trot: 'Trote',
      canter: 'Galope',
      gallop: 'Galope tendido',
      unknown: 'Desconocido',
    },
    title: 'Análisis',
  },
} satisfies Dictionary;
