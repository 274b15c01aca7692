import type { Dictionary } from '../../dictionary';

export default {
  common: {
    close: 'Cerrar',
    loading: 'Cargando...',
  },
  errors: {
    generic: 'Se produjo un error',
  },
  notices: {
    retryFailed: 'No se pudo reiniciar el análisis. Inténtalo de nuevo en un momento.',
    noteSaveFailed: 'No se pudo guardar la nota. Inténtalo de nuevo.',
  },
  horses: {
    sharing: {
      permissionView: 'Solo ver',
      permissionAnalyze: 'Ver + Analizar',
    },
  },
  sharing: {
    share: 'Compartir',
    shareAnalysis: 'Compartir análisis',
    scope:
      'Cualquiera con el enlace puede ver este análisis durante 30 días. El resto del caballo sigue siendo privado.',
    createLink: 'Compartir enlace',
    analysisTitle: 'Análisis compartido',
    invitation: 'Mira el análisis de este caballo en Pelmora.',
    copied: 'Enlace copiado',
    failed: 'No se pudo compartir. Inténtalo de nuevo.',
    copyLink: 'Copiar enlace',
    revoke: 'Revocar enlace',
    revoked: 'Enlace revocado',
    newLink: 'Nuevo enlace',
    expires: 'Caduca el {date}',
    activeLinks: 'Enlaces activos',
    noLinks: 'No hay enlaces activos.',
    peopleWithAccess: 'Personas con acceso',
    notOpenedYet: 'Nadie ha abierto el enlace todavía.',
    onlyYou: 'Solo tú puedes ver este análisis.',
    viaLink: 'Abrió el enlace · {date}',
    viaHorse: 'Caballo compartido',
    anonymousViews: 'Abierto {count} veces sin cuenta',
    peopleNote: 'Lo ven porque el caballo está compartido con ellos.',
    manageOnHorse: 'Gestionar en la página del caballo',
  },
  analysis: {
    failure: {
      badge: 'El análisis del vídeo falló',
      serviceTitle: 'El análisis no terminó por un problema de nuestra parte',
      serviceDescription:
        'Tu vídeo no es el problema: tuvimos un fallo temporal. Puedes reintentar con el mismo vídeo, sin volver a subirlo.',
      title: 'No se pudo analizar este vídeo',
      description: 'El análisis se detuvo porque el vídeo no cumplía uno o más requisitos.',
      reasonTitle: 'Motivo',
      serviceReasonTimeout: 'El análisis tardó más de lo esperado.',
      serviceReasonGeneric: 'Un problema temporal de nuestra parte.',
      tipsTitle: 'Consejos para un análisis correcto',
      tips: {
        duration: 'El vídeo enviado para el análisis debe tener entre 5 y 45 segundos de movimiento claro.',
        framing: 'Mantén todo el caballo en la imagen, desde las orejas hasta los cascos.',
        distance: 'Graba de lado, a unos 10 a 15 metros del caballo.',
        stability: 'Sujeta el móvil quieto o usa un trípode; no hagas zoom mientras grabas.',
        background: 'Elige un fondo tranquilo que contraste con el caballo.',
        twoPasses: 'Graba exactamente dos pasadas: una de ida y otra de vuelta por la misma línea recta.',
      },
      retrySameVideo: 'Reintentar con el mismo vídeo',
      tryNewVideo: 'Probar con un vídeo nuevo',
      contactUs: '¿Algo no funciona? Escríbenos y te ayudaremos.',
    },
  },
  analysisComponents: {
    conditions: {
      surface: 'Superficie',
      warmUp: 'Caballo',
      shoeing: 'Herraje',
      nerveBlock: 'Bloqueo nervioso',
      flexionTest: 'Prueba de flexión',
      info: {
        surface:
          'El suelo sobre el que se movió el caballo: blando (arena, hierba) o duro (asfalto, hormigón).',
        warmUp: 'Si el caballo estaba calentado o venía directamente de la cuadra.',
        shoeing: 'En qué punto del ciclo de herraje está el caballo, o si va descalzo.',
        nerveBlock: 'Si se hizo un bloqueo nervioso antes del vídeo.',
        flexionTest: 'Si se hizo una prueba de flexión justo antes del vídeo.',
      },
      options: {
        soft: 'Blando',
        hard: 'Duro',
        warm: 'Calentado',
        cold: 'En frío',
        fresh: 'Recién herrado',
        mid: 'A mitad de ciclo',
        due: 'Toca herrar',
        barefoot: 'Descalzo',
        yes: 'Sí',
        no: 'No',
      },
      notGiven: 'Sin especificar',
      saveFailed: 'No se pudo guardar. Inténtalo de nuevo.',
      nerveBlockNotePlaceholder: 'Qué bloqueo, en qué pata, cuánto tiempo antes del vídeo…',
      flexionTestNotePlaceholder: 'Qué pata, qué articulación, cuánto tiempo antes del vídeo…',
    },
    infoTable: {
      name: 'Nombre',
      gait: 'Aire',
      confidence: '{confidence}% de confianza',
      fps: 'Fotogramas por segundo',
      anomalies: 'Anomalías',
      videoQuality: 'Calidad del vídeo',
      analysisQuality: 'Calidad del análisis',
      videoQualityTooltip: {
        issuesTitle: 'Consejos para mejorar la calidad del vídeo:',
        allGood: '¡Gran vídeo! Buena luz, resolución y fotogramas por segundo para un análisis preciso.',
      },
      analysisQualityTooltip: {
        issuesTitle: 'Qué se puede mejorar:',
        allGood: '¡Todo se ve bien! Los resultados del análisis son fiables.',
      },
      camera: 'Cámara',
      cameraTracking: 'Seguimiento - Estabilizada',
      cameraMixed: 'Mixta - Estabilizada',
      modelVersion: 'Versión del modelo',
      modelVersionTooltip:
        'Nuestro modelo de IA mejora con regularidad. Analiza con los nuevos modelos cuando estén disponibles para ver las mejoras.',
      note: 'Nota',
      noteEmpty: 'Sin nota',
      notePlaceholder: 'Añade una nota...',
      noteCancel: 'Cancelar',
      noteSave: 'Guardar',
      noteSaving: 'Guardando...',
    },
  },
  analysisDetails: {
    title: 'Análisis de {name} del {date}',
    description: 'Ver y gestionar el análisis',
    loadFailed:
      'No se pudo cargar el análisis. Puede que se haya eliminado o que ya no esté compartido contigo.',
    analysisInfo: 'Información del análisis',
    analysisInfoDescription: 'Detalles y fiabilidad',
    loadingVideo: 'Cargando vídeo...',
    videoUnavailable: 'Vídeo no disponible temporalmente. Inténtalo de nuevo más tarde.',
    videoError: 'No se pudo cargar el vídeo. Prueba a recargar la página.',
    videoDownloadStarting: 'Iniciando la descarga del vídeo...',
    videoWait: 'Espera mientras se carga el vídeo',
    loadNow: 'Cargar ahora',
    warnings: {
      title: 'Aviso del análisis',
      default:
        'Calidad de análisis limitada: se detectaron muy pocos pasos. Los resultados pueden no ser fiables por falta de datos de movimiento.',
    },
  },
  qualityFactors: {
    fpsRecord60: 'El vídeo tiene {fps} fps. Graba a 60 fps para obtener los mejores resultados',
    fpsTooLow: 'El vídeo solo tiene {fps} fps. Pueden perderse movimientos rápidos de las patas',
    handheldCamera: 'Se detectó una cámara en mano. Usa un trípode para mayor precisión',
    cameraUnknown: 'No se pudo determinar la estabilidad de la cámara',
    videoShort: 'El vídeo es corto ({seconds} s). Una grabación más larga da resultados más fiables',
    videoVeryShort:
      'El vídeo es muy corto ({seconds} s). Graba al menos 10 segundos para obtener resultados fiables',
    partsHardToSee: 'Algunas partes del caballo se ven mal. Asegura buena luz y visibilidad completa',
    horsePartiallyHidden:
      'El caballo está parcialmente oculto o mal iluminado. Asegúrate de que se vea entero con claridad',
    backgroundBlend:
      'El caballo se confunde con el fondo de {start} a {end}, donde fue difícil seguirlo. Graba delante de un fondo que contraste con el caballo',
    legsHardToTrack:
      'Las patas son difíciles de seguir. Asegúrate de que el caballo se vea entero y bien iluminado',
    backHardToTrack:
      'La espalda es difícil de seguir. Asegúrate de que el caballo se vea entero y bien iluminado',
    fewSteps: 'Se detectaron pocos pasos. Un vídeo más largo mejoraría la precisión',
    veryFewSteps: 'Se detectaron muy pocos pasos. Graba un vídeo más largo para obtener resultados fiables',
    noSteps: 'No se detectó ningún paso. Prueba con otro vídeo',
    stepParity:
      'Las patas izquierdas y derechas muestran distinto número de pasos. Asegúrate de que el caballo vaya recto',
    gaitUncertain: 'El aire parece ser {gait}, pero el reconocimiento es incierto',
    gaitUnrecognized:
      'No se pudo reconocer el aire. Asegúrate de que el caballo vaya claramente al paso o al trote',
    limitedAngles: 'Datos de ángulos de las patas limitados. Asegúrate de que todas las patas se vean bien',
    notEnoughAngles:
      'No hay suficientes datos de ángulos de las patas. Comprueba que el caballo se vea entero',
    lowFrameRate: 'Una frecuencia de fotogramas baja ({fps} fps) reduce la precisión. Graba a 60 fps',
    frameRate60Recommended: 'La frecuencia es de {fps} fps. Se recomiendan 60 fps para mayor precisión',
    movingCamera: 'Una cámara en movimiento puede reducir la precisión. Usa un trípode cuando sea posible',
    phaseMinorIrregularities: 'Pequeñas irregularidades en la detección de las fases del aire',
    phaseSomeUnreliable: 'Algunas fases del aire no se pudieron detectar de forma fiable',
    phaseUnreliable:
      'La detección de las fases del aire no es fiable. Prueba un vídeo en el que las patas se vean mejor',
    trackingUnreliable:
      'El seguimiento del aire no es fiable. Asegúrate de que el caballo mantenga un ritmo constante',
    transitionsNoisy:
      'Algunas transiciones de aire tienen ruido. Un ritmo más constante mejoraría los resultados',
    transitionsMinorNoise: 'Ligero ruido en la detección de las transiciones de aire',
    rhythmVeryIrregular:
      'El ritmo del aire es muy irregular. Asegúrate de que el caballo mantenga un ritmo constante',
    rhythmSomewhatIrregular: 'El ritmo del aire es algo irregular',
    timingUnusual: 'La cadencia del aire parece inusual. Busca un ritmo natural y constante',
    legsUnevenTracking:
      'Algunas patas son más difíciles de seguir que otras. Asegúrate de que todas las patas se vean',
    legsSlightTrackingDifference: 'Ligera diferencia de seguimiento entre las patas',
    legPointsLostRepeatedly:
      'Los puntos de las patas se pierden una y otra vez mientras el caballo está a la vista. Asegúrate de que las patas estén bien iluminadas y destaquen sobre el suelo',
    legPointsSometimesLost: 'Los puntos de las patas a veces se pierden mientras el caballo está a la vista',
    legTrackingUnstable: 'El seguimiento de las patas es inestable, por lo que sus medidas son menos fiables',
  },
} satisfies Dictionary;
