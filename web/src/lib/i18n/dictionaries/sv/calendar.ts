import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Kalender',
    filterAllHorses: 'Alla hästar',
    filterByHorse: 'Filtrera efter häst',
    dayDetails: 'Dagens detaljer',
    birthdays: 'Födelsedagar',
    bornOn: 'Född {date}',
    analyses: 'Analyser',
    noEvents: 'Inga händelser den här dagen',
    reminders: 'Påminnelser',
    foundInFiles: 'Hittat i filer',
    foundInFilesHint:
      'AI:n hittade de här datumen i dina filer. Lägg till dem i dagboken för att få påminnelser, eller bifoga filen till den befintliga posten.',
    planned: 'Planerad',
    alreadyInDiary: 'Redan i dagboken: {entry}, {date}',
    linkFile: 'Bifoga filen till den här posten',
    addToDiary: 'Lägg till i dagboken',
    dismiss: 'Avfärda',
    fileLinked: 'Filen har bifogats dagboksposten',
    dateDismissed: 'Datum avfärdat',
    addReminder: 'Lägg till påminnelse',
    selectHorse: 'Välj häst',
    selectCategory: 'Välj kategori',
    goToDiary: 'Gå till dagboken',
    selectHorseFirst: 'Välj en häst först',
    selectCategoryFirst: 'Välj en kategori först',
    legend: 'Teckenförklaring',
    noHorses: 'Lägg till en häst för att se dess analyser, dagbokspåminnelser och födelsedagar här.',
  },
} satisfies Dictionary;
