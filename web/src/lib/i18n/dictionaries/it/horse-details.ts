import type { Dictionary } from '../../dictionary';

export default {
  horseDetails: {
    diaryAdd: 'Nuova voce',
    diaryNoResults: 'Nessuna voce corrisponde alla ricerca.',
    tabInfo: 'Info',
    tabDiary: 'Diario',
    tabAnalyses: 'Analisi',
    tabDocuments: 'File',
    loadFailed: 'Impossibile caricare i dati del cavallo',
    imageLoadFailed: 'Impossibile caricare l’immagine. Riprova.',
    birthdayBadge: 'Buon compleanno!',
    description: 'Tutto su {name} in un unico posto: il {possessive} profilo, diario, spese, analisi e file.',
    chatAboutHorse: 'Chiedi di {name}',
    infoTitle: 'Informazioni',
    infoDescription: 'Profilo e identificazione del cavallo.',
    analysesDescription:
      'Analisi delle andature di questo cavallo. Selezionane due della stessa andatura per confrontarle.',
    diaryDescription: 'Note su cure, salute e allenamento di {name}.',
    diarySearch: 'Cerca nel diario…',
  },
} satisfies Dictionary;
