import type { Dictionary } from '../../dictionary';

export default {
  compare: {
    selectTwoSameGait: 'Selecciona al menos 2 análisis del mismo aire para comparar',
    selectTwo: 'Selecciona al menos 2 análisis del mismo caballo y aire para comparar',
    only: 'solamente',
    cancelCompare: 'Cancelar',
    compareMode: 'Comparar',
    compareSelected: 'Comparar ({count})',
    advancedView: 'Vista avanzada',
    title: 'Comparar análisis',
    pageTitle: 'Comparación: {name}',
    analysesCount: '{count} análisis',
    overTime: 'A lo largo del tiempo',
    overTimeDescription:
      'Los hallazgos de cada análisis, el más antiguo primero. Pulsa una fecha para compararla con el análisis anterior.',
    comparing: 'Comparando',
    earlier: 'Anterior',
    later: 'Posterior',
    conditionsDiffer: 'Grabados en condiciones distintas',
    conditionsDifferDescription:
      'El suelo, el calentamiento, el herraje o una prueba diagnóstica pueden cambiar el movimiento por sí solos: tenlo en cuenta al leer los cambios.',
    conditionsNone: 'No se indicaron condiciones de grabación.',
    pairTitle: 'Lado a lado',
    openAnalysis: 'Abrir análisis',
    measurements: 'Mediciones',
    measurementsDescription:
      'Los valores de ambos análisis y cómo cambiaron. Una flecha marca un cambio mayor que la variación habitual entre grabaciones.',
    change: 'Cambio',
    rangePct: 'Diferencia (% del rango)',
    recording: 'Grabación',
    error: 'Error',
    labels: {
      fps: 'Fotogramas por segundo',
      frontLegs: 'Patas delanteras',
      hindLegs: 'Patas traseras',
      rom: 'Rango de movimiento',
      gaitMetrics: 'Ritmo del aire',
      jointStatistics: 'Rango de movimiento de las articulaciones',
      headNoseAngle: 'Ángulo cabeza–nariz',
      headWitherAngle: 'Ángulo cabeza–cruz',
      rhythmRegularity: 'Regularidad del ritmo',
      diagonalSyncRatio: 'Sincronía diagonal',
      lateralAsyncRatio: 'Asincronía lateral',
      leftFrontStance: 'Apoyo delantero izquierdo',
      rightFrontStance: 'Apoyo delantero derecho',
      asymmetry: 'Asimetría',
      difference: 'Diferencia',
      stats: {
        mean: 'Media',
        median: 'Mediana',
        stdDev: 'Desviación típica',
        min: 'Mínimo',
        max: 'Máximo',
      },
      metrics: {
        open: 'Más abierto',
        closed: 'Más cerrado',
        range: 'Rango',
      },
    },
    insights: {
      title: 'Qué ha cambiado',
      trends: {
        improved: 'Mejor',
        worsened: 'Peor',
        mixed: 'Mixto',
        unchanged: 'Sin cambios',
        noData: 'Datos insuficientes',
      },
      subjects: {
        head: 'porte de la cabeza',
        pelvis: 'movimiento de la pelvis',
        reachFront: 'alcance de las patas delanteras',
        reachHind: 'alcance de las patas traseras',
      },
      levels: {
        none: 'no significativa',
        moderate: 'posible',
        severe: 'marcada',
      },
      grades: {
        none: 'no significativa',
        moderate: 'incierta',
        severe: 'marcada',
      },
      pairLegs: {
        front: 'las patas delanteras',
        hind: 'las patas traseras',
      },
      finding: {
        noData: '{subject}: no hay datos suficientes en uno de los dos análisis para comparar.',
        stillNone: '{subject}: sigue sin haber una diferencia significativa.',
        appeared: '{subject}: ha aparecido una diferencia {level} que afecta a {leg}.',
        resolved: '{subject}: la diferencia que afectaba a {leg} ya no se ve.',
        sideChanged: '{subject}: la diferencia ha pasado de {previousLeg} a {leg} ({level}).',
        unchanged: '{subject}: una diferencia {level} que afecta a {leg}, como antes.',
        decreased: '{subject}: la diferencia que afecta a {leg} ha bajado de {from} a {to}.',
        increased: '{subject}: la diferencia que afecta a {leg} ha subido de {from} a {to}.',
      },
      headline: {
        improved: 'En comparación con el análisis del {date}, {name} muestra signos de mejora.',
        worsened: 'En comparación con el análisis del {date}, {name} muestra diferencias mayores.',
        mixed:
          'En comparación con el análisis del {date}, algunos hallazgos de {name} han mejorado y otros no.',
        unchanged: 'En comparación con el análisis del {date}, {name} se mueve más o menos igual.',
        noData:
          'En comparación con el análisis del {date}, no hay datos suficientes para decir cómo ha cambiado {name}.',
      },
      period: {
        improved: 'En {count} análisis desde el {date}, los hallazgos pasaron de {from} a {to}.',
        worsened: 'En {count} análisis desde el {date}, los hallazgos pasaron de {from} a {to}.',
        unchanged: 'En {count} análisis desde el {date}, los hallazgos se mantuvieron: {to}.',
      },
      overall: {
        none: 'ningún hallazgo significativo',
        mild: 'hallazgos leves',
        moderate: 'hallazgos que conviene revisar',
        severe: 'hallazgos marcados',
      },
      nextSteps: {
        vet: 'Te recomendamos que un veterinario examine a {name} y que le enseñes los dos análisis.',
        confirm: 'Graba otro análisis dentro de unas semanas para confirmar la mejora.',
        monitor: 'Sigue grabando de vez en cuando: una serie de análisis muestra pronto los cambios.',
      },
      notes: {
        sameDay:
          'Los dos análisis se grabaron con menos de un día de diferencia: las diferencias pueden reflejar el momento más que una tendencia.',
        lessReliable:
          'Uno de los dos análisis tiene un aviso o una calidad de vídeo baja, así que esta comparación es menos fiable.',
        sideChanged:
          'Un hallazgo cambió de lado entre los dos análisis: ocurre con hallazgos leves y merece una nueva grabación.',
      },
    },
  },
} satisfies Dictionary;
