import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Kalender',
    filterAllHorses: 'Alle heste',
    filterByHorse: 'Filtrer efter hest',
    dayDetails: 'Dagens detaljer',
    birthdays: 'Fødselsdage',
    bornOn: 'Født {date}',
    analyses: 'Analyser',
    noEvents: 'Ingen begivenheder denne dag',
    reminders: 'Påmindelser',
    foundInFiles: 'Fundet i filer',
    foundInFilesHint:
      'AI’en fandt disse datoer i dine filer. Føj dem til dagbogen for at få påmindelser, eller vedhæft filen til den eksisterende post.',
    planned: 'Planlagt',
    alreadyInDiary: 'Allerede i dagbogen: {entry}, {date}',
    linkFile: 'Vedhæft filen til denne post',
    addToDiary: 'Føj til dagbogen',
    dismiss: 'Afvis',
    fileLinked: 'Filen er vedhæftet dagbogsposten',
    dateDismissed: 'Dato afvist',
    addReminder: 'Tilføj påmindelse',
    selectHorse: 'Vælg hest',
    selectCategory: 'Vælg kategori',
    goToDiary: 'Gå til dagbogen',
    selectHorseFirst: 'Vælg først en hest',
    selectCategoryFirst: 'Vælg først en kategori',
    legend: 'Signaturforklaring',
    noHorses: 'Tilføj en hest for at se dens analyser, dagbogspåmindelser og fødselsdage her.',
  },
} satisfies Dictionary;
