import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nueva entrada',
    diaryNoResults: 'Ninguna entrada coincide con la búsqueda.',
    tabInfo: 'Información',
    tabDiary: 'Diario',
    tabAnalyses: 'Análisis',
    tabDocuments: 'Archivos',
    loadFailed: 'No se pudieron cargar los datos del caballo',
    imageLoadFailed: 'No se pudo cargar la imagen. Inténtalo de nuevo.',
    birthdayBadge: '¡Feliz cumpleaños!',
    description:
      'Todo sobre {name} en un solo lugar: {possessive} perfil, diario, gastos, análisis y archivos.',
    chatAboutHorse: 'Preguntar sobre {name}',
    infoTitle: 'Información',
    infoDescription: 'Perfil e identificación del caballo.',
    analysesDescription:
      'Análisis de los aires de este caballo. Selecciona dos del mismo aire para compararlos.',
    diaryDescription: 'Notas de cuidados, salud y entrenamiento de {name}.',
    diarySearch: 'Buscar en el diario…',
  },
} satisfies Dictionary;
