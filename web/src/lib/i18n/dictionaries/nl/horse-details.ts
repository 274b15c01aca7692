import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nieuwe notitie',
    diaryNoResults: 'Geen notities komen overeen met je zoekopdracht.',
    tabInfo: 'Info',
    tabDiary: 'Dagboek',
    tabAnalyses: 'Analyses',
    tabDocuments: 'Bestanden',
    loadFailed: 'Gegevens van het paard konden niet worden geladen',
    imageLoadFailed: 'Afbeelding kon niet worden geladen. Probeer het opnieuw.',
    birthdayBadge: 'Gefeliciteerd!',
    description:
      'Alles over {name} op één plek: {possessive} profiel, dagboek, kosten, analyses en bestanden.',
    chatAboutHorse: 'Vraag over {name}',
    infoTitle: 'Informatie',
    infoDescription: 'Profiel en identificatie van het paard.',
    analysesDescription: 'Gangenanalyses van dit paard. Kies er twee van dezelfde gang om ze te vergelijken.',
    diaryDescription: 'Notities over verzorging, gezondheid en training van {name}.',
    diarySearch: 'Zoeken in het dagboek…',
  },
} satisfies Dictionary;
