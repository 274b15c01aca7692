import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Kalender',
    filterAllHorses: 'Alle hester',
    filterByHorse: 'Filtrer etter hest',
    dayDetails: 'Dagsdetaljer',
    birthdays: 'Bursdager',
    bornOn: 'Født {date}',
    analyses: 'Analyser',
    noEvents: 'Ingen hendelser denne dagen',
    reminders: 'Påminnelser',
    foundInFiles: 'Funnet i filer',
    foundInFilesHint:
      'KI-en fant disse datoene i filene dine. Legg dem til i dagboken for å få påminnelser, eller legg ved filen på den eksisterende oppføringen.',
    planned: 'Planlagt',
    alreadyInDiary: 'Allerede i dagboken: {entry}, {date}',
    linkFile: 'Legg ved filen på denne oppføringen',
    addToDiary: 'Legg til i dagboken',
    dismiss: 'Avvis',
    fileLinked: 'Filen er lagt ved dagbokoppføringen',
    dateDismissed: 'Dato avvist',
    addReminder: 'Legg til påminnelse',
    selectHorse: 'Velg hest',
    selectCategory: 'Velg kategori',
    goToDiary: 'Gå til dagboken',
    selectHorseFirst: 'Velg en hest først',
    selectCategoryFirst: 'Velg en kategori først',
    legend: 'Tegnforklaring',
    noHorses: 'Legg til en hest for å se analysene, dagbokpåminnelsene og bursdagene her.',
  },
} satisfies Dictionary;
