import type { Dictionary } from '../../dictionary';

export default {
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
    insights: {
      summaryTitle: 'Qué dice el análisis',
      sectionTitles: {
        headBobbing: 'Resultados de cabeza y pelvis',
        legReach: 'Resultados de amplitud de las extremidades',
        joints: 'Resultados de ángulos articulares',
      },
      askAi: 'Preguntar a la IA',
      openTab: 'Ver detalles',
      actions: {
        newAnalysis: 'Nuevo análisis',
        compare: 'Comparar análisis',
      },
      yourHorse: 'tu caballo',
      legs: {
        leftFront: 'la extremidad anterior izquierda',
        rightFront: 'la extremidad anterior derecha',
        leftHind: 'la extremidad posterior izquierda',
        rightHind: 'la extremidad posterior derecha',
      },
      pairs: {
        front: 'las extremidades anteriores',
        hind: 'las extremidades posteriores',
        both: 'las extremidades anteriores y posteriores',
      },
      areas: {
        headBobbing: 'Cabeza y pelvis',
        legReach: 'Alcance de las extremidades',
        joints: 'Ángulos articulares',
      },
      head: {
        intro:
          'Un caballo que siente molestias en una extremidad intenta cargarla menos: levanta la cabeza cuando apoya una anterior dolorida, y su pelvis se mueve de forma irregular cuando le duele una posterior. Aquí comparamos estos movimientos entre el lado izquierdo y el derecho.',
        frontSound: '{name} lleva la cabeza de forma regular sobre las dos extremidades anteriores.',
        front: {
          moderate:
            '{name} levanta la cabeza algo más cuando {leg} está en el suelo. Puede ser una señal de molestias en esa extremidad, pero no es seguro: merece la pena revisarlo.',
          severe:
            '{name} levanta claramente más la cabeza cuando {leg} está en el suelo. Es una señal típica de molestias en esa extremidad: merece la pena que lo revise un veterinario.',
        },
        frontNoSide:
          '{name} lleva la cabeza de forma irregular entre las dos anteriores, pero no está claro qué extremidad está implicada.',
        frontValue:
          'Diferencia izquierda-derecha: {diff}° en el ángulo cabeza-cruz ({leftValue}° en el apoyo anterior izquierdo, {rightValue}° en el apoyo anterior derecho).',
        frontDifference: 'Diferencia izquierda-derecha: {diff}° en el ángulo cabeza-cruz.',
        frontValuePct:
          'Diferencia izquierda-derecha: {si} % de cuánto cambia el ángulo cabeza-cruz en cada tranco.',
        verticalAgrees:
          'El movimiento de subida y bajada de la cabeza también señala {leg}, lo que hace el hallazgo más claro.',
        verticalOther:
          'El movimiento de subida y bajada de la cabeza señala más bien {leg}: graba de nuevo para ver cuál se repite.',
        verticalOnly:
          'Se ve en el movimiento de subida y bajada de la cabeza, que señala {leg}; el ángulo cabeza-cruz se mantiene regular.',
        verticalEven: 'En cambio, el movimiento de subida y bajada de la cabeza es regular.',
        hindSound: 'La pelvis se mueve de forma regular sobre las dos extremidades posteriores.',
        hind: {
          moderate:
            'La pelvis se mueve de forma algo menos regular cuando {leg} está en el suelo. Puede ser una señal de molestias en esa extremidad, pero no es seguro: merece la pena revisarlo.',
          severe:
            'La pelvis se mueve de forma claramente irregular cuando {leg} está en el suelo. Es una señal típica de molestias en esa extremidad: merece la pena que lo revise un veterinario.',
        },
        hindValue: 'Diferencia izquierda-derecha: {si} % del movimiento de subida y bajada de la pelvis.',
        hindImpact: 'La diferencia aparece cuando el pie posterior se apoya.',
        hindPushOff: 'La diferencia aparece cuando el pie posterior empuja para despegarse.',
        hindBoth:
          'La diferencia aparece tanto cuando el pie posterior se apoya como cuando empuja para despegarse.',
        hindConfirm:
          'Los problemas de las posteriores se ven menos que los de las anteriores: observa a {name} al trote en línea recta para confirmarlo.',
        hindWalk:
          'Al paso la pelvis se mueve menos que al trote: un vídeo en el que {name} trota muestra las posteriores con más claridad.',
      },
      compensation: {
        sameSide:
          'Los hallazgos en {front} y en {hind} están del mismo lado: uno de ellos puede ser el caballo compensando el otro.',
        diagonal:
          'Los hallazgos en {front} y en {hind} están en lados opuestos: una posterior dolorida puede hacer que la cabeza se mueva como si estuviera implicada la anterior del otro lado, y al revés.',
      },
      reach: {
        intro:
          'Un caballo que protege una extremidad suele acortar el paso: esa extremidad oscila y se abre menos que la opuesta. Aquí comparamos cuánto avanza cada extremidad, izquierda frente a derecha.',
        frontEven: 'Las extremidades anteriores avanzan más o menos lo mismo.',
        hindEven: 'Las extremidades posteriores avanzan más o menos lo mismo.',
        uneven: {
          moderate:
            '{leg} avanza menos que la extremidad opuesta (unos {diff}° menos). Puede que el caballo acorte el paso de ese lado, pero no es seguro: merece la pena revisarlo.',
          severe:
            '{leg} avanza claramente menos que {other} (unos {diff}° menos). Probablemente el caballo acorta el paso de ese lado: merece la pena que lo revise un veterinario.',
        },
        values: 'Apertura media: izquierda {leftValue}°, derecha {rightValue}°.',
        openingOther:
          'La apertura de los pasos señala más bien {leg} (unos {diff}° menos): graba de nuevo para ver cuál se repite.',
        swing: {
          front: {
            moderate:
              '{leg} oscila hacia atrás algo menos que la extremidad opuesta (unos {diff}° menos). Puede que el caballo acorte el paso de ese lado, pero no es seguro: merece la pena revisarlo.',
            severe:
              '{leg} oscila hacia atrás claramente menos que la extremidad opuesta (unos {diff}° menos). Probablemente el caballo acorta el paso de ese lado: merece la pena que lo revise un veterinario.',
          },
          hind: {
            moderate:
              '{leg} oscila hacia delante algo menos que la extremidad opuesta (unos {diff}° menos). Puede que el caballo acorte el paso de ese lado, pero no es seguro: merece la pena revisarlo.',
            severe:
              '{leg} oscila hacia delante claramente menos que la extremidad opuesta (unos {diff}° menos). Probablemente el caballo acorta el paso de ese lado: merece la pena que lo revise un veterinario.',
          },
          frontValues: 'Oscilación media hacia atrás: izquierda {leftValue}°, derecha {rightValue}°.',
          hindValues: 'Oscilación media hacia delante: izquierda {leftValue}°, derecha {rightValue}°.',
          hindTrot:
            'Al trote, la oscilación hacia delante de las posteriores es la más fácil de comparar, así que esta diferencia merece atención.',
        },
        noData: 'No hubo suficientes pasos claros para comparar cuánto avanzan las extremidades.',
      },
      joints: {
        intro:
          'Cada articulación se abre y se cierra en cada tranco. Comparamos las articulaciones del lado izquierdo y del derecho, teniendo en cuenta cuánto suelen variar estos ángulos entre dos vídeos de un caballo sano.',
        noData:
          'No se pudieron comparar los ángulos articulares: hay que grabar los dos lados del caballo, haciéndolo pasar por delante de la cámara una vez en cada dirección.',
        measured: 'Hemos comparado los ángulos articulares de {name} entre el lado izquierdo y el derecho.',
        colours:
          'Verde significa dentro de la variación habitual; naranja, una diferencia mayor de lo habitual.',
        allUsual: 'Todas las diferencias están dentro de la variación habitual entre vídeos.',
        opensLess:
          '{joint} se abre menos que en el lado opuesto: {diff}° menos en su máxima apertura (izquierda {left}°, derecha {right}°).',
        foldsLess:
          '{joint} se flexiona menos que en el lado opuesto: {diff}° menos en su máxima flexión (izquierda {left}°, derecha {right}°).',
        rangeLess:
          '{joint} se mueve en un rango menor que en el lado opuesto: {diff}° menos (izquierda {left}°, derecha {right}°).',
        fetlockDrop:
          '{joint} desciende de forma distinta al lado opuesto cuando la extremidad carga peso: {diff}° de diferencia en su punto más bajo (izquierda {left}°, derecha {right}°).',
        fetlockLift:
          '{joint} se flexiona menos que en el lado opuesto cuando el pie se levanta: {diff}° de diferencia (izquierda {left}°, derecha {right}°).',
        seenBefore: 'Es más que la variación habitual (unos ±{range}°) y ya se vio el {dates}: se repite.',
        beyondUsual:
          'Es más que la variación habitual entre vídeos (unos ±{range}°): graba de nuevo a {name} para ver si se repite.',
        subjects: {
          left: {
            Shoulder: 'la espalda izquierda',
            Elbow: 'el codo izquierdo',
            Carpus: 'la rodilla izquierda (carpo)',
            FrontFetlock: 'el menudillo anterior izquierdo',
            Hip: 'la cadera izquierda',
            Stifle: 'la babilla izquierda',
            Hock: 'el corvejón izquierdo',
            HindFetlock: 'el menudillo posterior izquierdo',
          },
          right: {
            Shoulder: 'la espalda derecha',
            Elbow: 'el codo derecho',
            Carpus: 'la rodilla derecha (carpo)',
            FrontFetlock: 'el menudillo anterior derecho',
            Hip: 'la cadera derecha',
            Stifle: 'la babilla derecha',
            Hock: 'el corvejón derecho',
            HindFetlock: 'el menudillo posterior derecho',
          },
        },
      },
      notes: {
        quality:
          'La calidad del vídeo es limitada: toma estos resultados como una orientación y, si puedes, graba de nuevo en mejores condiciones.',
        qualityFewStrides:
          'La calidad del vídeo es limitada y solo se pudieron medir unos pocos trancos: toma estos resultados como una orientación y graba de nuevo con más trancos claros.',
        fewStrides:
          'Solo se pudieron medir unos pocos trancos, así que los resultados son menos fiables: un vídeo más largo da una imagen más clara.',
        gait: {
          unknown: 'No se reconoció el aire, así que se usaron los límites del paso.',
          other:
            'El análisis está pensado para paso y trote: con este aire los resultados son menos fiables.',
        },
        oneDirection:
          'El caballo se grabó en una sola dirección: para comparar las articulaciones de los dos lados, grábalo pasando por delante de la cámara una vez en cada dirección.',
      },
      report: {
        headNone:
          'La cabeza y la pelvis se mueven de forma regular: ninguna señal de cojera en estos movimientos.',
        headLegs: {
          moderate:
            'La cabeza y la pelvis muestran una asimetría clara, compatible con una cojera que afecta a {legs}.',
          severe:
            '{name} muestra una asimetría marcada de cabeza y pelvis, típica de una cojera que afecta a {legs}.',
        },
        headLeg: {
          moderate:
            '{name} muestra en su movimiento una posible asimetría que afecta a {leg}: merece la pena revisarlo.',
          severe: '{name} muestra en su movimiento una asimetría marcada que afecta a {leg}.',
        },
        headGeneric:
          '{name} mueve la cabeza o la pelvis de forma irregular, sin señalar una extremidad concreta.',
        reachNone: 'Las extremidades avanzan más o menos lo mismo en los dos lados.',
        reachNoData: 'No hubo suficientes pasos claros para comparar cuánto avanzan las extremidades.',
        reach: {
          moderate: '{pairs} avanzan algo menos de un lado: merece la pena revisarlo.',
          severe: '{pairs} avanzan claramente menos de un lado.',
        },
        jointsRepeat:
          'Ángulos articulares: ya se vio el {dates} una diferencia izquierda-derecha mayor de lo habitual: se repite, así que es un hallazgo claro.',
        jointsBeyond:
          'Ángulos articulares: {name} muestra algunas diferencias izquierda-derecha mayores que la variación habitual entre vídeos.',
        jointsUsual:
          'Ángulos articulares: las diferencias izquierda-derecha están dentro de la variación habitual entre vídeos.',
        jointsNeutral:
          'Estas medidas de las articulaciones se muestran a título informativo, sin valoración.',
        historyHead: 'Ya se vio un hallazgo parecido en la cabeza el {dates}.',
        historyPelvis: 'Ya se vio un hallazgo parecido en la pelvis el {dates}.',
        historyReachFront: 'Ya se vio un hallazgo parecido en el alcance de las anteriores el {dates}.',
        historyReachHind: 'Ya se vio un hallazgo parecido en el alcance de las posteriores el {dates}.',
      },
      cross: {
        headEvenOtherUneven:
          'En este análisis la cabeza y la pelvis se mueven de forma regular, pero otras secciones muestran diferencias ({areas}): merece la pena revisarlas también.',
        reachEvenHeadUneven:
          'Las extremidades avanzan de forma regular, pero la cabeza y la pelvis muestran una diferencia: revisa también esa sección.',
        reachUnevenHeadEven:
          'La cabeza y la pelvis se mueven de forma regular, pero el alcance de las extremidades es distinto: un paso más corto puede aparecer antes de que se note en la cabeza o la pelvis.',
        otherUneven:
          'Las extremidades avanzan de forma regular, pero otras secciones muestran diferencias ({areas}): merece la pena revisarlas también.',
        sectionEven:
          'Nada en esta sección apunta a un problema, y las demás secciones también son regulares.',
      },
      curiosity: {
        title: '¿Sabías que…?',
        headBobbing: {
          one: 'Los veterinarios llevan mucho tiempo fijándose en la cabeza para detectar una anterior dolorida: la cabeza sube cuando apoya la extremidad dolorida y baja cuando apoya la sana.',
          two: 'Un caballo con una posterior dolorida también puede cabecear, como si le doliera una anterior: por eso la cabeza y la pelvis se estudian juntas.',
          three:
            'Las pequeñas asimetrías son frecuentes incluso en caballos que no cojean: lo que más importa es su tamaño y si se repiten.',
        },
        legReach: {
          one: 'Acortar el paso es una de las formas en que un caballo protege una extremidad dolorida: la extremidad pasa menos tiempo lejos del cuerpo.',
          two: 'El suelo, el herraje y la velocidad cambian cuánto avanza un caballo: los vídeos grabados en condiciones parecidas son los que mejor se comparan.',
          three:
            'Las anteriores soportan alrededor del 60 % del peso del caballo, y esa es una de las razones por las que sus problemas son más frecuentes.',
        },
        joints: {
          one: 'El menudillo desciende bajo el peso del caballo en cada paso, y desciende más cuanto más peso soporta la extremidad.',
          two: 'El corvejón y la babilla del caballo están unidos: cuando uno se flexiona, el otro se flexiona con él.',
          three:
            'Los ángulos medidos en un vídeo nunca son exactamente iguales en los dos lados: por eso cada diferencia se compara con la variación habitual entre vídeos.',
        },
      },
      nextSteps: {
        vet: 'Te recomendamos que un veterinario examine a {name} y que le enseñes este análisis.',
        vetTwo:
          'Una visita del veterinario es buena idea: enséñale este análisis para que pueda examinar a {name} donde hace falta.',
        vetThree:
          'Pide cita con el veterinario para {name} y lleva este análisis: ayuda a centrar la exploración.',
        rescan: 'Graba un nuevo análisis dentro de unos días para ver si la diferencia se repite.',
        repeatFindings:
          'Repetir el análisis de {name} a lo largo del tiempo muestra si estos hallazgos cambian.',
        repeatEven:
          'Repite el análisis de {name} de vez en cuando: tener registrado un movimiento regular ayuda a notar pronto los cambios.',
        conditions: {
          alsoWarm:
            'Grabaste a {name} en frío: un vídeo después del calentamiento muestra si la diferencia se mantiene.',
          alsoCold:
            'Grabaste a {name} después del calentamiento: un vídeo antes del calentamiento muestra si la diferencia está desde el principio.',
          alsoHard:
            'Grabado en suelo blando: un vídeo en suelo duro puede mostrar diferencias que el suelo blando oculta.',
          alsoSoft:
            'Grabado en suelo duro: un vídeo en suelo blando muestra si el suelo marca una diferencia.',
          afterBlock:
            'Grabado después de un bloqueo nervioso: compáralo con un vídeo hecho antes del bloqueo para ver qué ha cambiado.',
          afterFlexion:
            'Grabado después de una prueba de flexión: compáralo con un vídeo hecho antes de la prueba para ver qué ha cambiado.',
          shoeingFresh:
            'El herraje de {name} es reciente: un nuevo vídeo dentro de un par de semanas muestra si el movimiento se asienta.',
          shoeingDue:
            'A {name} le toca herrar de nuevo: un vídeo después del herraje muestra si el movimiento cambia.',
          allGood:
            '{name} se mueve de forma regular: añadir el suelo y el calentamiento a este análisis facilitará las comparaciones futuras.',
          add: 'Añade a este análisis las condiciones de grabación (suelo y calentamiento): ayudan a interpretar las diferencias y a comparar análisis futuros.',
        },
      },
    },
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
    medicalDisclaimer: {
      title: 'Aviso médico',
      description:
        'Pelmora no es una herramienta de diagnóstico. Los resultados son solo informativos y no sustituyen el consejo veterinario.',
    },
    tabs: {
      general: 'General',
      head: 'Cojera',
      headBobbing: 'Cojera',
      legAngles: 'Amplitud de extremidades',
      anglesPerTime: 'Ángulos articulares',
    },
    cardBadge: {
      notJudged: 'No medido',
      anomaliesDetected: 'Anomalías detectadas',
      noIssues: 'Sin problemas',
      measuredOnly: 'Medido',
    },
    legLegend: {
      fine: 'Nada encontrado',
      finding: 'Hallazgo (amarillo, naranja, rojo: según intensidad)',
      grey: 'No medido en este vídeo',
    },
    greyReason: {
      noData:
        'Extremidades en gris: este vídeo no muestra suficientes pasos claros de esa extremidad para valorarla.',
      oneDirection:
        'Ángulos articulares en gris: el caballo se mueve en una sola dirección, así que no se pueden comparar izquierda y derecha. Grábalo en ambas direcciones.',
    },
    general: {
      title: 'Resumen general y anomalías',
      description: 'Consulta el análisis general de {name} y el resumen de las anomalías detectadas.',
    },
    tabHeaders: {
      headBobbing: {
        title: 'Cabeceo de cabeza y pelvis',
        description: 'Un cabeceo desigual puede indicar cojera anterior o posterior.',
      },
      legAngles: {
        title: 'Amplitud de extremidades',
        description: 'Una diferencia clara puede indicar un movimiento limitado.',
      },
      anglesPerTime: {
        title: 'Ángulos articulares',
        description:
          'Cómo se abren y cierran las articulaciones de {name} durante la zancada, comparando el lado izquierdo y el derecho.',
      },
    },
    dataUnavailable:
      'Datos de análisis detallados no disponibles. Los datos de los gráficos solo están disponibles para archivos de análisis locales.',
    headBobbing: {
      title: 'Cabeceo delantero (cabeza)',
      description:
        'Este gráfico sigue el movimiento de la cabeza y los pies delanteros. El cabeceo puede indicar una posible cojera anterior.',
      walkWarningTitle: 'Análisis realizado al paso',
      walkWarningDesc:
        'La cojera se detecta más fácilmente al trote. Graba a tu caballo al trote y crea un nuevo análisis para obtener resultados más precisos.',
    },
    croupBobbing: {
      title: 'Cabeceo trasero (grupa)',
      description:
        'Esta sección analiza el movimiento vertical de la grupa (pelvis) y los pies traseros. Un movimiento pélvico asimétrico puede indicar cojera posterior.',
      detected: 'Cabeceo trasero detectado',
      noDetected: 'No se detecta cabeceo trasero',
      noDetectedDesc: 'El análisis muestra un movimiento pélvico normal, sin irregularidades.',
      walkWarningTitle: 'Análisis realizado al paso',
      walkWarningDesc:
        'La cojera se detecta más fácilmente al trote. Graba a tu caballo al trote y crea un nuevo análisis para obtener resultados más precisos.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asimetría del movimiento pélvico',
    },
    hindSide: {
      left: 'posterior izquierdo',
      right: 'posterior derecho',
    },
    legAngles: 'Apertura del paso',
    legAnglesDesc: 'Cuánto se abre el compás entre los dos cascos cuando cada extremidad está delante.',
    angleAsymmetryDetected: 'Asimetría angular detectada',
    frontLegsAnalysis: 'Diferencia de las extremidades anteriores',
    hindLegsAnalysis: 'Diferencia de las extremidades posteriores',
    noAngleIrregularitiesDetected: 'Sin irregularidades angulares',
    noAngleIrregularitiesDetectedDesc:
      'El análisis muestra ángulos articulares normales, sin irregularidades.',
  },
} satisfies Dictionary;
