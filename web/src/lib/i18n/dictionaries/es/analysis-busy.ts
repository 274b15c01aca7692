import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Eliminar el vídeo',
    confirmDeleteTitle: '¿Eliminar el vídeo no enviado?',
    confirmDeleteDesc: 'El vídeo guardado se elimina y este análisis no se realizará. No se puede deshacer.',
    deleted: 'Vídeo eliminado',
    runningTitle: 'Ya hay un análisis en curso',
    runningDesc: 'Podrás iniciar uno nuevo en cuanto este termine.',
    runningAlertTitle: 'Análisis en curso',
    runningAlertDesc: 'Recibirás una notificación cuando esté listo.',
    openAnalysis: 'Abrir el análisis',
    unsentTitle: 'Un vídeo está pendiente de envío',
    unsentDesc: 'Antes de iniciar un nuevo análisis, envía o elimina el vídeo guardado.',
    unsentAlertDesc: 'Está guardado en este teléfono y se envía automáticamente cuando la conexión es buena.',
    unsentElsewhereDesc:
      'Su envío empezó pero no terminó, y el vídeo no está en este teléfono. Elimínalo para iniciar un nuevo análisis.',
  },
} satisfies Dictionary;
