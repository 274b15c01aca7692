import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Taglia il video',
    description:
      "Seleziona la parte del video in cui si vede il cavallo. Puoi anche eliminare una sezione centrale in cui il cavallo esce dall'inquadratura.",
    auto: {
      description: 'Pelmora prepara il tuo video automaticamente.',
    },
    tooLarge:
      'Il file video è troppo grande (max 500MB). Registra clip più brevi o comprimi il video prima di caricarlo.',
    loadFailed: 'Impossibile caricare il video',
    unsupportedTitle: 'Formato video non supportato',
    unsupportedDesc: 'Questo formato video non è supportato. Usa un altro video.',
    processFailed: 'Impossibile elaborare il video',
    noVideo: 'Nessun video caricato',
    tooShort: 'Il video deve durare almeno 2 secondi',
    keepFailed: 'Non è stato possibile conservare il video. Riprova.',
    preparing: 'Preparazione del video…',
    preparingDesc: 'Pre-analisi in corso: ricerca dei due passaggi e controllo del video.',
    processing: 'Elaborazione del video...',
    processingDesc:
      "Taglio del video e rimozione dell'audio per il caricamento. Potrebbe volerci un momento...",
    checking: 'Controllo del video',
    checkingDesc: "Ricerca del cavallo, controllo dell'inquadratura e della direzione dei passaggi…",
    fps: '{fps} fps',
    autoUnavailable:
      'La preparazione automatica non è disponibile al momento. Seleziona a mano la parte del video con i due passaggi.',
    adjustingBanner: 'Stai modificando a mano la selezione automatica.',
    backToAuto: 'Torna alla selezione automatica',
    timeline: 'Parte del video da tenere',
    cutManually: 'Taglia a mano',
    cutMiddle: 'Taglia la sezione centrale',
    removeCut: 'Rimuovi il taglio',
    confirm: 'Conferma e continua',
    editAgain: 'Modifica di nuovo',
    recordNew: 'Registra un nuovo video',
    chooseAnother: 'Scegli un altro video',
    keepForLater: 'Conserva per dopo',
    delete: 'Elimina',
    continueAnyway: 'Continua comunque',
    result: {
      failed: 'Il video va corretto prima di continuare',
      selectedPart: 'Parte selezionata: {start} – {end}',
      selectedPartWithCut:
        "Parte selezionata: {start} – {end}, senza {cutStart} – {cutEnd} in cui il cavallo è fuori dall'inquadratura",
      qualityFailed:
        'Questo video è troppo corto o di qualità troppo bassa per essere analizzato. Modificalo o registrane uno nuovo.',
    },
    checkError: {
      title: 'Impossibile controllare il video',
      body: "Non siamo riusciti a controllare questo video. Puoi continuare comunque, ma se il cavallo non è inquadrato bene l'analisi potrebbe non riuscire.",
    },
  },
} satisfies Dictionary;
