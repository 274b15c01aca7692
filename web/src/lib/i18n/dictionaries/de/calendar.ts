import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Kalender',
    filterAllHorses: 'Alle Pferde',
    filterByHorse: 'Nach Pferd filtern',
    dayDetails: 'Tagesdetails',
    birthdays: 'Geburtstage',
    bornOn: 'Geboren am {date}',
    analyses: 'Analysen',
    noEvents: 'Keine Ereignisse an diesem Tag',
    reminders: 'Erinnerungen',
    foundInFiles: 'In Dateien gefunden',
    foundInFilesHint:
      'Die KI hat diese Daten in deinen Dateien gefunden. Füge sie dem Tagebuch hinzu, um Erinnerungen zu erhalten, oder hänge die Datei an den vorhandenen Eintrag an.',
    planned: 'Geplant',
    alreadyInDiary: 'Bereits im Tagebuch: {entry}, {date}',
    linkFile: 'Datei an diesen Eintrag anhängen',
    addToDiary: 'Zum Tagebuch hinzufügen',
    dismiss: 'Verwerfen',
    fileLinked: 'Datei an den Tagebucheintrag angehängt',
    dateDismissed: 'Datum verworfen',
    addReminder: 'Erinnerung hinzufügen',
    selectHorse: 'Pferd auswählen',
    selectCategory: 'Kategorie auswählen',
    goToDiary: 'Zum Tagebuch',
    selectHorseFirst: 'Wähle zuerst ein Pferd',
    selectCategoryFirst: 'Wähle zuerst eine Kategorie',
    legend: 'Legende',
    noHorses: 'Füge ein Pferd hinzu, um hier seine Analysen, Tagebuch-Erinnerungen und Geburtstage zu sehen.',
  },
} satisfies Dictionary;
