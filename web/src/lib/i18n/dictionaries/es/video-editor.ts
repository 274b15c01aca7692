import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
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
