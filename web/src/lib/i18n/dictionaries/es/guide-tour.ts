import type { Dictionary } from '../../dictionary';

export default {
  guideTour: {
    tipProgress: 'Consejo {current} de {total}',
    bntPrev: 'Anterior',
    bntNext: 'Siguiente',
    bntStart: 'Empezar',
    bntRestart: 'Reiniciar la guía',
    title: 'Primeros pasos con Pelmora',
    stepProgress: 'Paso {current} de {total}',
    welcome: {
      title: '¡Bienvenido a Pelmora!',
      description:
        'Pelmora cuida de tus caballos: análisis de la marcha a partir de un vídeo, un diario de salud y un asistente de IA que conoce a tus caballos. Este breve recorrido te lo muestra todo.',
    },
    horses: {
      title: 'Gestiona tus caballos',
      description:
        'Añade cada caballo con su foto, raza y datos. Todo lo que registres se guarda por caballo.',
    },
    createAnalysis: {
      title: 'Crea un análisis de la marcha',
      description:
        'Graba a tu caballo al paso o al trote y sube el vídeo. Pelmora mide el movimiento y busca irregularidades.',
    },
    results: {
      title: 'Explora tus resultados',
      description:
        'Consulta la simetría de cada extremidad, los valores clave y el vídeo marcado, con una explicación de lo que significan.',
    },
    compare: {
      title: 'Compara a lo largo del tiempo',
      description:
        'Pon análisis uno al lado del otro para ver cómo evoluciona tu caballo tras un tratamiento, un entrenamiento o un descanso.',
    },
    diary: {
      title: 'Diario y recordatorios',
      description:
        'Registra visitas del veterinario, citas con el herrador, alimentación y gastos, y recibe recordatorios de lo pendiente.',
    },
    files: {
      title: 'Archivos leídos por IA',
      description:
        'Guarda informes veterinarios, radiografías y facturas. Pelmora IA lee cada archivo, le da un nombre claro y anota sus fechas.',
    },
    aiChat: {
      title: 'Chatea con Pelmora IA',
      description:
        'Haz preguntas sobre tu caballo. El asistente conoce sus análisis, su diario y sus archivos.',
    },
    sharing: {
      title: 'Comparte y colabora',
      description:
        'Comparte un caballo con tu veterinario, entrenador o herrador y elige qué puede ver o editar cada uno.',
    },
    notifications: {
      title: 'Mantente al día',
      description:
        'Recibe una notificación cuando un análisis esté listo, venza un recordatorio o alguien comparta un caballo contigo.',
    },
    ready: {
      title: '¡Ya puedes usar Pelmora!',
      description:
        'Empieza añadiendo un caballo o grabando un primer vídeo. Puedes reiniciar este recorrido desde la página de inicio cuando quieras.',
    },
  },
} satisfies Dictionary;
