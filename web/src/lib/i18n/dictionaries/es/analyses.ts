import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    queuedTitle: 'Pendiente de envío',
    queuedHint: 'Guardado en este teléfono, se envía automáticamente cuando la conexión es buena',
    analysesTable: {
      header: {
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
