import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Kalendarz',
    filterAllHorses: 'Wszystkie konie',
    filterByHorse: 'Filtruj według konia',
    dayDetails: 'Szczegóły dnia',
    birthdays: 'Urodziny',
    bornOn: 'Urodzony {date}',
    analyses: 'Analizy',
    noEvents: 'Brak wydarzeń tego dnia',
    reminders: 'Przypomnienia',
    foundInFiles: 'Znalezione w plikach',
    foundInFilesHint:
      'AI znalazła te daty w Twoich plikach. Dodaj je do dziennika, aby otrzymywać przypomnienia, lub dołącz plik do istniejącego wpisu.',
    planned: 'Zaplanowane',
    alreadyInDiary: 'Już w dzienniku: {entry}, {date}',
    linkFile: 'Dołącz plik do tego wpisu',
    addToDiary: 'Dodaj do dziennika',
    dismiss: 'Odrzuć',
    fileLinked: 'Plik dołączono do wpisu w dzienniku',
    dateDismissed: 'Data odrzucona',
    addReminder: 'Dodaj przypomnienie',
    selectHorse: 'Wybierz konia',
    selectCategory: 'Wybierz kategorię',
    goToDiary: 'Przejdź do dziennika',
    selectHorseFirst: 'Najpierw wybierz konia',
    selectCategoryFirst: 'Najpierw wybierz kategorię',
    legend: 'Legenda',
    noHorses: 'Dodaj konia, aby zobaczyć tutaj jego analizy, przypomnienia z dziennika i urodziny.',
  },
} satisfies Dictionary;
