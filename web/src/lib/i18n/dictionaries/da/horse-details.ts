import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Ny note',
    diaryNoResults: 'Ingen noter matcher din søgning.',
    tabInfo: 'Info',
    tabDiary: 'Dagbog',
    tabAnalyses: 'Analyser',
    tabDocuments: 'Filer',
    loadFailed: 'Hestens oplysninger kunne ikke indlæses',
    imageLoadFailed: 'Billedet kunne ikke indlæses. Prøv igen.',
    birthdayBadge: 'Tillykke med fødselsdagen!',
    description: 'Alt om {name} samlet ét sted: {possessive} profil, dagbog, udgifter, analyser og filer.',
    chatAboutHorse: 'Spørg om {name}',
    infoTitle: 'Oplysninger',
    infoDescription: 'Hestens profil og identifikation.',
    analysesDescription: 'Hestens gangartsanalyser. Vælg to af samme gangart for at sammenligne dem.',
    diaryDescription: 'Noter om pleje, sundhed og træning for {name}.',
    diarySearch: 'Søg i dagbogen…',
  },
} satisfies Dictionary;
