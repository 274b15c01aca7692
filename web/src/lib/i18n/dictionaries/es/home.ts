import type { Dictionary } from '../../dictionary';

export default {
  home: {
    title: 'Inicio',
    subtitle: 'Tus caballos, tu último análisis y las novedades de la comunidad de un vistazo',
    startGuide: 'Iniciar la guía',
    analyzedOn: 'analizado el',
    blogDescription: 'Consejos sobre marcha, cuidados y entrenamiento de nuestro blog.',
    openBlog: 'Abrir el blog',
    card1: {
      horseInEvidence: 'Caballo destacado',
      years: 'años',
      breed: 'Raza',
      age: 'Edad',
      color: 'Capa',
      gender: 'Sexo',
      addFirstHorse: 'Añade tu primer caballo para verlo aquí.',
      viewHorse: 'Ver caballo',
      goToHorses: 'Ir a los caballos',
    },
    card2: {
      lastAnalysis: 'Último análisis',
      unknownHorse: 'Caballo desconocido',
      recently: 'recientemente',
      gait: 'Aire',
      anomalies: 'Anomalías',
      analyzeFirstVideo: 'Analiza tu primer vídeo para ver aquí el resultado.',
      viewAnalysis: 'Ver análisis',
      goToAnalyses: 'Ir a los análisis',
    },
    card3: {
      title: 'Caballo de la semana',
      noHorseFoundTitle: 'Sin caballo de la semana',
      noHorseFoundDescription: 'Esta semana no se ha elegido ningún caballo. ¡Vuelve pronto!',
      visitSite: 'Visitar nuestro sitio',
    },
    videoTips: 'Consejos de vídeo',
  },
} satisfies Dictionary;
