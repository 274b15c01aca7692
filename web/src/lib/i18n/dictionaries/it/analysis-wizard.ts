import type { Dictionary } from '../../dictionary';

export default {
  analysisWizard: {
    queuedSendNow: 'Prova a inviare ora',
    step1Label: 'Scegli il cavallo',
    step2Label: 'Aggiungi video',
    preAnalysisLabel: 'Pre-analisi',
    step3Label: 'Analisi',
    step1Title: 'Seleziona un cavallo da analizzare',
    step1Description: 'Scegli dal tuo elenco il cavallo che vuoi analizzare.',
    step2Title: 'Aggiungi un video di {name}',
    step2Description: 'Registra o carica un video',
    addVideoFirst: 'Prima registra o carica un video',
    videoQualityBlocked: 'Questo video non può essere analizzato: vedi i controlli sopra',
    preAnalysisTitle: 'Pre-analisi del video',
    step3Title: 'Analisi in corso',
    queuedPageTitle: 'In attesa di invio',
    queuedTitle: 'Video salvato, in attesa di una connessione migliore',
    queuedDesc:
      'Non siamo riusciti a finire di inviare il video, probabilmente perché la connessione è debole. Non si perde nulla: è salvato su questo telefono.',
    queuedWhen:
      "Viene inviato automaticamente appena la connessione è buona mentre Pelmora è aperta, oppure alla prossima apertura dell'app. Riceverai una notifica quando l'analisi sarà pronta.",
    queuedGoToAnalyses: 'Vai alle analisi',
    timeLeftMinutes: '~{minutes} min rimanenti',
    timeLeftSeconds: '~{seconds}s rimanenti',
    slowConnectionTitle: 'Connessione lenta',
    retryingConnectionDesc:
      'La connessione si è interrotta: nuovo tentativo in corso. Tieni Pelmora aperta; se non si ripristina, il video viene salvato e inviato più tardi.',
    slowConnectionDesc:
      "L'invio richiede più tempo del solito. Tieni Pelmora aperta: se la connessione cade, il video viene salvato e inviato più tardi.",
    step3CanLeaveDesktop:
      "Il tuo video è stato caricato. Ora puoi consultare altre pagine dell'app. Riceverai una notifica nell'app quando l'analisi sarà pronta, oppure puoi continuare ad aspettare qui.",
    step3KeepOpen: "Tieni l'app aperta mentre carichiamo il tuo video. Ci vorrà solo un momento.",
    uploadingVideo: 'Invio del video… {percent}%',
  },
} satisfies Dictionary;
