import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Preparando el vídeo para el envío...',
    completed: '¡Análisis completado con éxito!',
    processingResults: '¡Análisis completado! Procesando los resultados...',
    queued: 'Tu análisis comenzará pronto...',
  },
  analysis: {
    progressMessage0: 'Enviando el vídeo...',
    progressMessage1: 'Enviando el vídeo...',
    progressMessage2: 'Analizando el vídeo...',
    analysisFailedDesc: 'No pudimos completar el análisis de este vídeo.',
    analysisFailedToast: 'Análisis fallido ❌',
    analysisComplete: 'Análisis completado',
    completedWithWarnings: 'completado con advertencias',
    completedSuccessfully: 'completado con éxito',
    analysisCompleted: '¡Análisis completado!',
    analysisCompletedDesc: 'Tu análisis se ha {status}.',
    sendingNow: 'Enviando…',
  },
  analysisWizard: {
    queuedSendNow: 'Intentar enviar ahora',
  },
  analyses: {
    queuedTitle: 'Pendiente de envío',
    queuedHint: 'Guardado en este teléfono, se envía automáticamente cuando la conexión es buena',
  },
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
  deleteAnalysisDialog: {
    cancel: 'Cancelar',
    delete: 'Eliminar',
    deleting: 'Eliminando...',
    error: 'No se pudo eliminar el análisis. Inténtalo de nuevo.',
  },
  keptVideos: {
    listTitle: 'Guardados para más tarde',
    listHint: 'Revisados en este teléfono, aún no enviados. Abre uno para analizarlo.',
    notSent: 'No enviado',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'No pudimos recibir el vídeo. Intenta enviarlo de nuevo.',
      E_VIDEO_UNREADABLE: 'No se pudo leer este vídeo. Prueba con otro vídeo.',
      E_BACKGROUND_LOW_CONTRAST:
        'En parte del vídeo el caballo se confunde con el fondo, por lo que sus patas no se pueden seguir de forma fiable. Graba de nuevo delante de un fondo que contraste con el caballo.',
      E_VIDEO_TOO_DARK:
        'El vídeo es demasiado oscuro para seguir las patas del caballo. Graba de nuevo con luz de día o en un lugar bien iluminado, para que el caballo y sus patas se distingan con claridad.',
      E_PASS_LEGS_UNCLEAR:
        'No pudimos distinguir las patas izquierdas y derechas del caballo en este vídeo, así que los resultados no serían fiables. Graba de nuevo con la fuente de luz principal detrás de ti o a tu lado, no detrás del caballo, para que el lado que mira a la cámara esté bien iluminado.',
      E_VIDEO_NO_STREAM: 'Este archivo no contiene un vídeo. Elige otro.',
      E_VIDEO_FPS_LOW: 'La frecuencia de fotogramas del vídeo es demasiado baja. Graba a 30 fps o más.',
      E_VIDEO_TOO_SHORT: 'El vídeo es demasiado corto. Graba al menos 5 segundos.',
      E_VIDEO_TOO_LONG: 'El vídeo es demasiado largo. Recórtalo a 45 segundos o menos.',
      E_VIDEO_RES_LOW: 'La resolución del vídeo es demasiado baja. Graba en HD (720p) o superior.',
      E_VIDEO_CONVERT: 'No pudimos procesar este vídeo. Prueba con otro.',
      E_FRAMING_TOO_CLOSE:
        'El caballo está demasiado cerca de la cámara. Graba con el caballo más lejos para que se vea el cuerpo entero.',
      E_FRAMING_TOO_FAR:
        'El caballo está demasiado lejos de la cámara. Graba con el caballo más cerca para que se vean los detalles del cuerpo.',
      E_PASS_VIDEO_SHORT: 'El vídeo es demasiado corto para el análisis. Graba un vídeo más largo.',
      E_PASS_INSUFFICIENT:
        'No se detectaron suficientes partes del cuerpo. Asegúrate de que el caballo se vea con claridad.',
      E_PASS_NO_HORSE: 'No se detectó ningún caballo en el vídeo. Asegúrate de que el caballo sea visible.',
      E_PASS_NO_DIRECTION:
        'No se pudo determinar la dirección del caballo. Asegúrate de que el caballo cruce la imagen.',
      E_PASS_DIRECTION_UNCLEAR: 'No se pudo determinar con claridad la dirección de marcha del caballo.',
      E_PASS_SINGLE:
        'Solo se detectó una pasada. El caballo debe entrar por un lado, cruzar y salir por el otro, luego volver a entrar por ese lado, cruzar de vuelta y salir, para que se filmen ambos lados del caballo.',
      E_PASS_HORSE_STOPPED:
        'Parece que el caballo se detiene durante una pasada. Debe seguir moviéndose sin detenerse hasta haber salido de la imagen.',
      E_PASS_SPEED_MISMATCH:
        'Parece que el caballo se mueve con un aire o una velocidad diferente en las dos pasadas (por ejemplo al paso a la ida y al trote a la vuelta). Debe mantener el mismo aire y la misma velocidad en ambas pasadas.',
      E_PASS_LUNGING:
        'Parece que el caballo se mueve en círculo (por ejemplo a la cuerda): pasa una vez cerca de la cámara y otra lejos. Graba dos pasadas rectas delante de la cámara, a la misma distancia, una en cada dirección.',
      E_CONFIG_NOT_FOUND: 'Algo salió mal por nuestra parte. Inténtalo de nuevo o contacta con el soporte.',
      E_CONFIG_LOAD: 'Algo salió mal por nuestra parte. Inténtalo de nuevo o contacta con el soporte.',
      E_CONFIG_FIX: 'Algo salió mal por nuestra parte. Inténtalo de nuevo o contacta con el soporte.',
      E_DLC_PROCESSING: 'No pudimos analizar este vídeo. Inténtalo de nuevo.',
      E_NO_CSV: 'No pudimos terminar el análisis. Inténtalo de nuevo.',
      E_ANALYSIS_DATA: 'No pudimos terminar el análisis. Inténtalo de nuevo.',
      E_UPLOAD: 'No se pudieron guardar los resultados del análisis. Inténtalo de nuevo.',
      E_UPLOAD_EMPTY: 'No se guardó ningún resultado del análisis. Inténtalo de nuevo.',
      E_GPU_UNAVAILABLE: 'Tuvimos un problema temporal. Inténtalo de nuevo.',
      E_UPLOAD_RESULTS: 'Error al guardar los resultados del análisis. Inténtalo de nuevo.',
      E_UNEXPECTED: 'Se produjo un error inesperado. Inténtalo de nuevo o contacta con el soporte.',
    },
  },
  common: {
    cancel: 'Cancelar',
  },
} satisfies Dictionary;
