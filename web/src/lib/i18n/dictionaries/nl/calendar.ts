import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Kalender',
    filterAllHorses: 'Alle paarden',
    filterByHorse: 'Filteren op paard',
    dayDetails: 'Dagdetails',
    birthdays: 'Verjaardagen',
    bornOn: 'Geboren op {date}',
    analyses: 'Analyses',
    noEvents: 'Geen gebeurtenissen op deze dag',
    reminders: 'Herinneringen',
    foundInFiles: 'Gevonden in bestanden',
    foundInFilesHint:
      'De AI heeft deze datums in je bestanden gevonden. Voeg ze toe aan het dagboek om herinneringen te krijgen, of koppel het bestand aan de bestaande notitie.',
    planned: 'Gepland',
    alreadyInDiary: 'Al in het dagboek: {entry}, {date}',
    linkFile: 'Bestand aan deze notitie koppelen',
    addToDiary: 'Toevoegen aan dagboek',
    dismiss: 'Negeren',
    fileLinked: 'Bestand gekoppeld aan de dagboeknotitie',
    dateDismissed: 'Datum genegeerd',
    addReminder: 'Herinnering toevoegen',
    selectHorse: 'Paard kiezen',
    selectCategory: 'Categorie kiezen',
    goToDiary: 'Naar het dagboek',
    selectHorseFirst: 'Kies eerst een paard',
    selectCategoryFirst: 'Kies eerst een categorie',
    legend: 'Legenda',
    noHorses: 'Voeg een paard toe om hier zijn analyses, dagboekherinneringen en verjaardagen te zien.',
  },
} satisfies Dictionary;
