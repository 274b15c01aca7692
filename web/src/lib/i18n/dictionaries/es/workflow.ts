import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Preparando el vídeo para el envío...',
    completed: '¡Análisis completado con éxito!',
    processingResults: '¡Análisis completado! Procesando los resultados...',
    queued: 'Tu análisis comenzará pronto...',
  },
} satisfies Dictionary;
