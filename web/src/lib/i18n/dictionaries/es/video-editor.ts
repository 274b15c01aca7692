import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Atención antes de continuar',
      passed: 'El vídeo parece correcto',
      allGood: 'No se detectaron problemas.',
      error: {
        multipleHorses:
          'Parece que puede haber más de un caballo en el vídeo. Graba solo el caballo que quieres analizar, sin otros caballos en el encuadre.',
        cameraFollowingOrStationary:
          'Parece que el caballo se queda casi en el mismo sitio: puede que la cámara esté siguiendo al caballo o que el caballo no cruce el encuadre de lado. Mantén la cámara quieta (se recomienda un trípode) y graba dos pasadas en línea recta delante de ella.',
        cameraMoved:
          'Parece que la cámara se mueve durante la grabación: gira o se desplaza respecto a su posición inicial. Mantén el teléfono quieto durante todo el vídeo: lo mejor es un soporte o un trípode, pero sujetarlo firme con la mano también vale.',
        horseClippedTop:
          'Parece que el caballo aparece cortado por arriba en el {percent}% de los fotogramas. Deja un poco más de espacio por encima del caballo.',
        horseClippedBottom:
          'Parece que el caballo aparece cortado por abajo en el {percent}% de los fotogramas. Deja un poco más de espacio por debajo del caballo.',
        trimStartsInside:
          'Parece que el vídeo empieza con el caballo ya en el encuadre. Empieza a grabar antes de que entre el caballo: debe entrar por un lado, salir por el otro y luego volver a entrar y salir de nuevo.',
        trimEndsInside:
          'Parece que el vídeo termina con el caballo todavía en el encuadre. Sigue grabando hasta que el caballo, tras volver en sentido contrario, haya salido del encuadre.',
        passDidntEnterFromEdge:
          'Parece que una pasada empieza con el caballo ya cerca del centro del encuadre. Cada pasada debe empezar con el caballo entrando desde el borde del encuadre.',
        passDidntExitFromEdge:
          'Parece que una pasada termina antes de que el caballo salga del encuadre. Cada pasada debe terminar con el caballo saliendo por el lado opuesto del encuadre.',
        horseStoppedDuringPass:
          'Parece que el caballo se detiene durante una pasada. Debe seguir moviéndose sin pararse hasta haber salido del encuadre.',
        noDirectionalPass:
          'Parece que faltan pasadas en ambos sentidos. El caballo debe entrar por un lado y salir por el otro, y luego volver a entrar por ese lado y salir, para que se graben ambos lados del caballo.',
        singlePass:
          'Parece que solo hay una pasada clara. Después de salir, el caballo debe volver a entrar por el mismo lado, cruzar de vuelta y salir, para que también se grabe su otro lado.',
        noCompletePasses:
          'No hemos encontrado dos pasadas completas. El caballo debe entrar por un lado, cruzar y salir por el otro, y luego volver a entrar por ese lado, cruzar de vuelta y salir: así se graban ambos lados del caballo.',
        mountingHorseUnsupported:
          'Parece que una persona está montada en el caballo o montándolo. El análisis con jinete todavía no está disponible. Graba al caballo suelto o llevado del ramal, sin jinete.',
        lungingUnsupported:
          'Parece que el caballo se mueve a la cuerda o en círculo, acercándose y alejándose de la cámara. Este tipo de movimiento todavía no está disponible. En su lugar, graba dos pasadas en línea recta delante de la cámara: una de izquierda a derecha y otra de derecha a izquierda, o al revés.',
        depthMovementUnsupported:
          'Parece que el caballo se mueve sobre todo hacia la cámara y alejándose de ella, cambiando mucho de tamaño. En su lugar, graba al caballo de lado con dos pasadas en línea recta delante de la cámara: una de izquierda a derecha y otra de derecha a izquierda, o al revés.',
        tooManyPasses:
          'Parece que hay {count} pasadas completas. Por ahora, usa solo 2 pasadas en línea recta, una en cada sentido.',
        passesSameDirection:
          'Parece que las dos pasadas van en el mismo sentido. La segunda pasada debe ir en sentido contrario: el caballo vuelve a entrar por el lado por el que salió, para que se grabe su otro lado.',
        cameraNotLevel:
          'Parece que el caballo sube o baja notablemente en el encuadre durante una pasada. Mantén la cámara más nivelada y elige un recorrido lo más llano posible.',
        backgroundLowContrast:
          'De {start} a {end} el caballo se confunde con el fondo: su capa tiene el mismo color que lo que hay detrás, así que no se pueden seguir sus patas de forma fiable. Vuelve a grabar delante de un fondo que contraste con el caballo, como una pared o una valla de otro color.',
        videoTooDark:
          'Parece que el vídeo está demasiado oscuro: el caballo y sus patas no destacan lo suficiente para seguirlos de forma fiable. Vuelve a grabar con luz de día o en un lugar bien iluminado.',
      },
      warning: {
        backgroundLowContrast:
          'De {start} a {end}, el fondo detrás del caballo tiene el color de su capa, así que puede ser difícil seguir al caballo. Si puedes, graba delante de un fondo que contraste con el caballo.',
        horseRarelyVisible:
          'Parece que el caballo solo se ve en el {percent}% de los fotogramas. Haz un vídeo corto: empieza justo antes de que entre el caballo y para cuando haya vuelto en sentido contrario y salido del encuadre.',
        cameraShaky:
          'Parece que el vídeo está movido: la cámara se mueve durante la grabación. Apoya el teléfono en algo estable o usa un trípode, para que las mediciones sean más precisas.',
        oftenTooFar:
          'Parece que el caballo está un poco demasiado lejos en el {percent}% de los fotogramas. Acércate un poco.',
        oftenTooClose:
          'Parece que el caballo está un poco demasiado cerca en el {percent}% de los fotogramas. Aléjate un poco.',
        personOverlappingHorse:
          'Parece que una persona se superpone al caballo. Intenta que la persona quede detrás del caballo desde el punto de vista de la cámara, para que la silueta del caballo se vea con claridad.',
        passesSpeedMismatch:
          'Parece que las dos pasadas tienen velocidades distintas (unas {ratio}×). Intenta mantener una velocidad similar en ambos sentidos.',
        passesDifferentGait:
          'Parece que el caballo se mueve con un aire o una velocidad distintos en las dos pasadas (por ejemplo, al paso a la ida y al trote a la vuelta). Debe mantener el mismo aire y la misma velocidad en ambas pasadas.',
        inconsistentSpeed:
          'Parece que la velocidad del caballo cambia durante una pasada. Intenta mantener una velocidad más constante hasta que el caballo salga del encuadre.',
      },
      info: {
        bothDirectionsDetected: 'Se han detectado dos pasadas en sentidos opuestos.',
      },
      errorBody:
        'No hemos podido comprobar este vídeo. Puedes continuar de todos modos, pero si el caballo no está bien encuadrado, puede que el análisis no funcione.',
    },
    title: 'Recorta tu vídeo',
    description:
      'Selecciona la parte del vídeo en la que se ve el caballo. También puedes quitar una sección central en la que el caballo sale del encuadre.',
    auto: {
      description: 'Pelmora prepara tu vídeo automáticamente.',
    },
    tooLarge:
      'El archivo de vídeo es demasiado grande (máx. 500MB). Graba clips más cortos o comprime el vídeo antes de subirlo.',
    loadFailed: 'No se pudo cargar el vídeo',
    unsupportedTitle: 'Formato de vídeo no compatible',
    unsupportedDesc: 'Este formato de vídeo no es compatible. Usa otro vídeo.',
    processFailed: 'No se pudo procesar el vídeo',
    noVideo: 'No hay ningún vídeo cargado',
    tooShort: 'El vídeo debe durar al menos 2 segundos',
    keepFailed: 'No se pudo guardar el vídeo. Inténtalo de nuevo.',
    preparing: 'Preparando tu vídeo…',
    preparingDesc: 'Preanálisis en curso: buscando las dos pasadas y comprobando el vídeo.',
    processing: 'Procesando el vídeo...',
    processingDesc: 'Recortando el vídeo y quitando el audio para subirlo. Puede tardar un momento...',
    checking: 'Comprobando el vídeo',
    checkingDesc: 'Buscando el caballo, comprobando el encuadre y la dirección de las pasadas…',
    fps: '{fps} fps',
    autoUnavailable:
      'La preparación automática no está disponible ahora mismo. Selecciona a mano la parte del vídeo con las dos pasadas.',
    adjustingBanner: 'Estás ajustando a mano la selección automática.',
    backToAuto: 'Volver a la selección automática',
    timeline: 'Parte del vídeo que se conserva',
    cutManually: 'Recortar a mano',
    cutMiddle: 'Cortar la sección central',
    removeCut: 'Quitar el corte',
    confirm: 'Confirmar y continuar',
    editAgain: 'Editar de nuevo',
    recordNew: 'Grabar un vídeo nuevo',
    chooseAnother: 'Elegir otro vídeo',
    keepForLater: 'Guardar para más tarde',
    delete: 'Eliminar',
    continueAnyway: 'Continuar de todos modos',
    result: {
      failed: 'Hay que corregir el vídeo antes de continuar',
      selectedPart: 'Parte seleccionada: {start} – {end}',
      selectedPartWithCut:
        'Parte seleccionada: {start} – {end}, sin {cutStart} – {cutEnd}, donde el caballo está fuera del encuadre',
      qualityFailed:
        'Este vídeo es demasiado corto o su calidad es demasiado baja para analizarlo. Edítalo o graba uno nuevo.',
    },
    checkError: {
      title: 'No se pudo comprobar el vídeo',
      body: 'No hemos podido comprobar este vídeo. Puedes continuar de todos modos, pero si el caballo no está bien encuadrado, puede que el análisis no funcione.',
    },
  },
} satisfies Dictionary;
