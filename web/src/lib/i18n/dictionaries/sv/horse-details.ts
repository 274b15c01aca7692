import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Ny anteckning',
    diaryNoResults: 'Inga anteckningar matchar sökningen.',
    tabInfo: 'Info',
    tabDiary: 'Dagbok',
    tabAnalyses: 'Analyser',
    tabDocuments: 'Filer',
    loadFailed: 'Det gick inte att läsa in hästens uppgifter',
    imageLoadFailed: 'Det gick inte att läsa in bilden. Försök igen.',
    birthdayBadge: 'Grattis på födelsedagen!',
    description: 'Allt om {name} på ett ställe: {possessive} profil, dagbok, utgifter, analyser och filer.',
    chatAboutHorse: 'Fråga om {name}',
    infoTitle: 'Uppgifter',
    infoDescription: 'Hästens profil och identifiering.',
    analysesDescription: 'Gångartsanalyser av den här hästen. Välj två av samma gångart för att jämföra dem.',
    diaryDescription: 'Anteckningar om skötsel, hälsa och träning för {name}.',
    diarySearch: 'Sök i dagboken…',
  },
} satisfies Dictionary;
