import type { Dictionary } from '../../dictionary';

export default {
  calendar: {
    title: 'Calendario',
    filterAllHorses: 'Tutti i cavalli',
    filterByHorse: 'Filtra per cavallo',
    dayDetails: 'Dettagli del giorno',
    birthdays: 'Compleanni',
    bornOn: 'Nato il {date}',
    analyses: 'Analisi',
    noEvents: 'Nessun evento in questo giorno',
    reminders: 'Promemoria',
    foundInFiles: 'Trovate nei file',
    foundInFilesHint:
      "L'IA ha trovato queste date nei tuoi file. Aggiungile al diario per ricevere promemoria, oppure allega il file alla voce esistente.",
    planned: 'Previsto',
    alreadyInDiary: 'Già nel diario: {entry}, {date}',
    linkFile: 'Allega il file a questa voce',
    addToDiary: 'Aggiungi al diario',
    dismiss: 'Ignora',
    fileLinked: 'File allegato alla voce del diario',
    dateDismissed: 'Data ignorata',
    addReminder: 'Aggiungi promemoria',
    selectHorse: 'Seleziona cavallo',
    selectCategory: 'Seleziona categoria',
    goToDiary: 'Vai al diario',
    selectHorseFirst: 'Scegli prima un cavallo',
    selectCategoryFirst: 'Scegli prima una categoria',
    legend: 'Legenda',
    noHorses: 'Aggiungi un cavallo per vedere qui analisi, promemoria del diario e compleanni.',
  },
} satisfies Dictionary;
