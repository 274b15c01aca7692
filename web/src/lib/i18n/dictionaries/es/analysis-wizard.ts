import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Intentar enviar ahora',
    step1Label: 'Elegir caballo',
    step2Label: 'Añadir vídeo',
    preAnalysisLabel: 'Preanálisis',
    step3Label: 'Análisis',
    step1Title: 'Selecciona un caballo para analizar',
    step1Description: 'Elige de tu lista el caballo que quieres analizar.',
    step2Title: 'Añade un vídeo de {name}',
    step2Description: 'Graba o sube un vídeo',
    addVideoFirst: 'Primero graba o sube un vídeo',
    videoQualityBlocked: 'Este vídeo no se puede analizar: mira las comprobaciones de arriba',
    preAnalysisTitle: 'Preanálisis del vídeo',
    step3Title: 'Análisis en curso',
    queuedPageTitle: 'Pendiente de envío',
    queuedTitle: 'Vídeo guardado, esperando una conexión mejor',
    queuedDesc:
      'No pudimos terminar de enviar el vídeo, probablemente porque la conexión es débil. No se pierde nada: está guardado en este teléfono.',
    queuedWhen:
      'Se envía automáticamente en cuanto la conexión sea buena mientras Pelmora esté abierta, o la próxima vez que abras la app. Recibirás una notificación cuando el análisis esté listo.',
    queuedGoToAnalyses: 'Ir a los análisis',
    timeLeftMinutes: 'Quedan ~{minutes} min',
    timeLeftSeconds: 'Quedan ~{seconds} s',
    slowConnectionTitle: 'Conexión lenta',
    retryingConnectionDesc:
      'Se ha cortado la conexión: reintentando. Mantén Pelmora abierta; si no se recupera, el vídeo se guarda y se envía más tarde.',
    slowConnectionDesc:
      'El envío está tardando más de lo normal. Mantén Pelmora abierta: si se corta la conexión, el vídeo se guarda y se envía más tarde.',
    step3CanLeaveDesktop:
      'Tu vídeo se ha subido. Ya puedes ver otras páginas de la app. Recibirás una notificación en la app cuando el análisis esté listo, o puedes seguir esperando aquí.',
    step3KeepOpen: 'Mantén la app abierta mientras subimos tu vídeo. Solo tardará un momento.',
    uploadingVideo: 'Enviando el vídeo… {percent} %',
  },
} satisfies Dictionary;
