import type { Dictionary } from '../../dictionary';

export default {
  common: {
    close: 'Chiudi',
    loading: 'Caricamento...',
  },
  errors: {
    generic: 'Si è verificato un errore',
  },
  notices: {
    retryFailed: "Impossibile riavviare l'analisi. Riprova tra un momento.",
    noteSaveFailed: 'Impossibile salvare la nota. Riprova.',
  },
  horses: {
    sharing: {
      permissionView: 'Solo visione',
      permissionAnalyze: 'Visione + Analisi',
    },
  },
  sharing: {
    share: 'Condividi',
    shareAnalysis: 'Condividi analisi',
    scope:
      'Chiunque abbia il link può vedere questa analisi per 30 giorni. Il resto del cavallo resta privato.',
    createLink: 'Condividi link',
    analysisTitle: 'Analisi condivisa',
    invitation: 'Guarda l’analisi di questo cavallo su Pelmora.',
    copied: 'Link copiato',
    failed: 'Impossibile condividere. Riprova.',
    copyLink: 'Copia link',
    revoke: 'Revoca link',
    revoked: 'Link revocato',
    newLink: 'Nuovo link',
    expires: 'Scade il {date}',
    activeLinks: 'Link attivi',
    noLinks: 'Nessun link attivo.',
    peopleWithAccess: 'Persone con accesso',
    notOpenedYet: 'Nessuno ha ancora aperto il link.',
    onlyYou: 'Solo tu puoi vedere questa analisi.',
    viaLink: 'Ha aperto il link · {date}',
    viaHorse: 'Cavallo condiviso',
    anonymousViews: 'Aperto {count} volte senza account',
    peopleNote: 'La vedono perché il cavallo è condiviso con loro.',
    manageOnHorse: 'Gestisci nella pagina del cavallo',
  },
  analysis: {
    failure: {
      badge: 'Analisi video non riuscita',
      serviceTitle: "L'analisi non è terminata per un problema da parte nostra",
      serviceDescription:
        'Il tuo video non è il problema: abbiamo avuto un problema temporaneo. Puoi riprovare con lo stesso video, senza caricarlo di nuovo.',
      title: 'Non è stato possibile analizzare questo video',
      description: "L'analisi si è interrotta perché il video non rispettava uno o più requisiti.",
      reasonTitle: 'Motivo',
      serviceReasonTimeout: "L'analisi ha richiesto più tempo del previsto.",
      serviceReasonGeneric: 'Un problema temporaneo da parte nostra.',
      tipsTitle: "Consigli per un'analisi riuscita",
      tips: {
        duration:
          "Il video inviato per l'analisi dovrebbe contenere da 5 a 45 secondi di movimento ben visibile.",
        framing: "Tieni l'intero cavallo nell'inquadratura, dalle orecchie agli zoccoli.",
        distance: 'Riprendi di lato, a circa 10-15 metri dal cavallo.',
        stability: 'Tieni fermo il telefono o usa un treppiede; non zoomare durante la ripresa.',
        background: 'Scegli uno sfondo tranquillo che contrasti con il cavallo.',
        twoPasses:
          "Riprendi esattamente due passaggi: uno all'andata e uno al ritorno sulla stessa linea retta.",
      },
      retrySameVideo: 'Riprova con lo stesso video',
      tryNewVideo: 'Prova con un nuovo video',
      contactUs: 'Qualcosa non funziona? Scrivici, ti aiutiamo noi.',
    },
  },
  analysisComponents: {
    conditions: {
      surface: 'Terreno',
      warmUp: 'Cavallo',
      shoeing: 'Ferratura',
      nerveBlock: 'Anestesia diagnostica',
      flexionTest: 'Test di flessione',
      info: {
        surface: 'Il terreno su cui si è mosso il cavallo: morbido (sabbia, erba) o duro (asfalto, cemento).',
        warmUp: 'Se il cavallo era riscaldato o arrivava direttamente dal box.',
        shoeing: 'A che punto è il cavallo nel ciclo di ferratura, o se va scalzo.',
        nerveBlock: "Se prima del video è stata fatta un'anestesia diagnostica.",
        flexionTest: 'Se subito prima del video è stato fatto un test di flessione.',
      },
      options: {
        soft: 'Morbido',
        hard: 'Duro',
        warm: 'Riscaldato',
        cold: 'A freddo',
        fresh: 'Appena ferrato',
        mid: 'A metà ciclo',
        due: 'Da riferrare',
        barefoot: 'Scalzo',
        yes: 'Sì',
        no: 'No',
      },
      notGiven: 'Non specificato',
      saveFailed: 'Impossibile salvare. Riprova.',
      nerveBlockNotePlaceholder: 'Quale anestesia, su quale arto, quanto tempo prima del video…',
      flexionTestNotePlaceholder: 'Quale arto, quale articolazione, quanto tempo prima del video…',
    },
    infoTable: {
      name: 'Nome',
      gait: 'Andatura',
      confidence: '{confidence}% di affidabilità',
      fps: 'Frequenza fotogrammi',
      anomalies: 'Anomalie',
      videoQuality: 'Qualità video',
      analysisQuality: "Qualità dell'analisi",
      videoQualityTooltip: {
        issuesTitle: 'Consigli per migliorare la qualità del video:',
        allGood: "Ottimo video! Buona luce, risoluzione e frequenza fotogrammi per un'analisi precisa.",
      },
      analysisQualityTooltip: {
        issuesTitle: 'Cosa si può migliorare:',
        allGood: "Tutto bene! I risultati dell'analisi sono affidabili.",
      },
      camera: 'Videocamera',
      cameraTracking: 'In movimento - Stabilizzata',
      cameraMixed: 'Mista - Stabilizzata',
      modelVersion: 'Versione del modello',
      modelVersionTooltip:
        'Il nostro modello di IA viene migliorato regolarmente. Analizza con i nuovi modelli quando sono disponibili per vedere i miglioramenti.',
      note: 'Nota',
      noteEmpty: 'Nessuna nota',
      notePlaceholder: 'Aggiungi una nota...',
      noteCancel: 'Annulla',
      noteSave: 'Salva',
      noteSaving: 'Salvataggio...',
    },
  },
  analysisDetails: {
    title: 'Analisi di {name} del {date}',
    description: "Visualizza e gestisci l'analisi",
    loadFailed:
      "Impossibile caricare l'analisi. Potrebbe essere stata eliminata o non essere più condivisa con te.",
    analysisInfo: "Informazioni sull'analisi",
    analysisInfoDescription: 'Dettagli e affidabilità',
    loadingVideo: 'Caricamento del video...',
    videoUnavailable: 'Video temporaneamente non disponibile. Riprova più tardi.',
    videoError: 'Impossibile caricare il video. Prova ad aggiornare la pagina.',
    videoDownloadStarting: 'Avvio del download del video...',
    videoWait: 'Attendi il caricamento del video',
    loadNow: 'Carica ora',
    warnings: {
      title: "Avviso sull'analisi",
      default:
        "Qualità dell'analisi limitata: rilevati pochissimi passi. I risultati potrebbero non essere affidabili per la scarsità di dati sul movimento.",
    },
  },
  qualityFactors: {
    fpsRecord60: 'Il video è a {fps} fps. Registra a 60 fps per risultati migliori',
    fpsTooLow: 'Il video è solo a {fps} fps. I movimenti rapidi degli arti potrebbero sfuggire',
    handheldCamera: 'Rilevata videocamera a mano. Usa un treppiede per la massima precisione',
    cameraUnknown: 'Non è stato possibile determinare la stabilità della videocamera',
    videoShort: 'Il video è breve ({seconds}s). Una registrazione più lunga dà risultati più affidabili',
    videoVeryShort:
      'Il video è molto breve ({seconds}s). Registra almeno 10 secondi per risultati affidabili',
    partsHardToSee:
      'Alcune parti del cavallo sono difficili da vedere. Assicura una buona luce e piena visibilità',
    horsePartiallyHidden:
      'Il cavallo è in parte nascosto o poco illuminato. Assicurati che sia ben visibile per intero',
    backgroundBlend:
      'Il cavallo si confonde con lo sfondo da {start} a {end}, dove è stato difficile seguirlo. Riprendi davanti a uno sfondo che contrasti con il cavallo',
    legsHardToTrack:
      'Gli arti sono difficili da seguire. Assicurati che il cavallo sia tutto visibile e ben illuminato',
    backHardToTrack:
      'La schiena è difficile da seguire. Assicurati che il cavallo sia tutto visibile e ben illuminato',
    fewSteps: 'Rilevati pochi passi. Un video più lungo migliorerebbe la precisione',
    veryFewSteps: 'Rilevati pochissimi passi. Registra un video più lungo per risultati affidabili',
    noSteps: 'Non è stato rilevato alcun passo. Prova con un altro video',
    stepParity:
      'Gli arti sinistri e destri mostrano un numero di passi diverso. Assicurati che il cavallo proceda dritto',
    gaitUncertain: "L'andatura sembra essere {gait} ma il riconoscimento è incerto",
    gaitUnrecognized:
      "Non è stato possibile riconoscere l'andatura. Assicurati che il cavallo vada chiaramente al passo o al trotto",
    limitedAngles: 'Dati sugli angoli degli arti limitati. Assicurati che tutti gli arti siano ben visibili',
    notEnoughAngles:
      'Dati sugli angoli degli arti insufficienti. Controlla che il cavallo sia del tutto visibile',
    lowFrameRate: 'Una bassa frequenza fotogrammi ({fps} fps) riduce la precisione. Registra a 60 fps',
    frameRate60Recommended:
      'La frequenza fotogrammi è {fps} fps. Si consigliano 60 fps per la massima precisione',
    movingCamera: 'Una videocamera in movimento può ridurre la precisione. Usa un treppiede quando possibile',
    phaseMinorIrregularities: "Lievi irregolarità nel rilevamento delle fasi dell'andatura",
    phaseSomeUnreliable: "Alcune fasi dell'andatura non sono state rilevate in modo affidabile",
    phaseUnreliable:
      "Il rilevamento delle fasi dell'andatura non è affidabile. Prova un video in cui gli arti si vedono meglio",
    trackingUnreliable:
      "Il tracciamento dell'andatura non è affidabile. Assicurati che il cavallo mantenga un ritmo costante",
    transitionsNoisy:
      "Alcune transizioni dell'andatura sono disturbate. Un ritmo più regolare migliorerebbe i risultati",
    transitionsMinorNoise: "Lieve disturbo nel rilevamento delle transizioni dell'andatura",
    rhythmVeryIrregular:
      "Il ritmo dell'andatura è molto irregolare. Assicurati che il cavallo mantenga un passo costante",
    rhythmSomewhatIrregular: "Il ritmo dell'andatura è un po' irregolare",
    timingUnusual: "I tempi dell'andatura sembrano insoliti. Cerca un ritmo naturale e regolare",
    legsUnevenTracking:
      'Alcuni arti sono più difficili da seguire di altri. Assicurati che tutti gli arti siano visibili',
    legsSlightTrackingDifference: 'Lieve differenza di tracciamento tra gli arti',
    legPointsLostRepeatedly:
      'I punti degli arti si perdono ripetutamente mentre il cavallo è inquadrato. Assicurati che gli arti siano ben illuminati e si distinguano dal terreno',
    legPointsSometimesLost: 'I punti degli arti a volte si perdono mentre il cavallo è inquadrato',
    legTrackingUnstable:
      'Il tracciamento degli arti è instabile, quindi le misure degli arti sono meno affidabili',
  },
} satisfies Dictionary;
