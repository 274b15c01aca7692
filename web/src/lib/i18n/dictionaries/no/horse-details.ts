import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nytt notat',
    diaryNoResults: 'Ingen notater passer til søket.',
    tabInfo: 'Info',
    tabDiary: 'Dagbok',
    tabAnalyses: 'Analyser',
    tabDocuments: 'Filer',
    loadFailed: 'Kunne ikke laste inn hestens opplysninger',
    imageLoadFailed: 'Kunne ikke laste inn bildet. Prøv igjen.',
    birthdayBadge: 'Gratulerer med dagen!',
    description: 'Alt om {name} på ett sted: {possessive} profil, dagbok, utgifter, analyser og filer.',
    chatAboutHorse: 'Spør om {name}',
    infoTitle: 'Opplysninger',
    infoDescription: 'Hestens profil og identifikasjon.',
    analysesDescription: 'Gangartsanalyser av denne hesten. Velg to av samme gangart for å sammenligne dem.',
    diaryDescription: 'Notater om stell, helse og trening for {name}.',
    diarySearch: 'Søk i dagboken…',
  },
} satisfies Dictionary;
