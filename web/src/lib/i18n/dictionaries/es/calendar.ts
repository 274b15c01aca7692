import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Calendario',
    filterAllHorses: 'Todos los caballos',
    filterByHorse: 'Filtrar por caballo',
    dayDetails: 'Detalles del día',
    birthdays: 'Cumpleaños',
    bornOn: 'Nacido el {date}',
    analyses: 'Análisis',
    noEvents: 'No hay eventos este día',
    reminders: 'Recordatorios',
    foundInFiles: 'Encontradas en archivos',
    foundInFilesHint:
      'La IA encontró estas fechas en tus archivos. Añádelas al diario para recibir recordatorios, o adjunta el archivo a la entrada existente.',
    planned: 'Previsto',
    alreadyInDiary: 'Ya en el diario: {entry}, {date}',
    linkFile: 'Adjuntar el archivo a esta entrada',
    addToDiary: 'Añadir al diario',
    dismiss: 'Descartar',
    fileLinked: 'Archivo adjuntado a la entrada del diario',
    dateDismissed: 'Fecha descartada',
    addReminder: 'Añadir recordatorio',
    selectHorse: 'Seleccionar caballo',
    selectCategory: 'Seleccionar categoría',
    goToDiary: 'Ir al diario',
    selectHorseFirst: 'Elige primero un caballo',
    selectCategoryFirst: 'Elige primero una categoría',
    legend: 'Leyenda',
    noHorses: 'Añade un caballo para ver aquí sus análisis, recordatorios del diario y cumpleaños.',
  },
} satisfies Dictionary;
