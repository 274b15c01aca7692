import type { Dictionary } from '../../dictionary';

export default {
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
