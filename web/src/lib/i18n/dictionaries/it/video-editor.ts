import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    validation: {
      warnings: 'Attenzione prima di continuare',
      passed: 'Il video sembra a posto',
      allGood: 'Nessun problema rilevato.',
      error: {
        multipleHorses:
          "Sembra che nel video possa esserci più di un cavallo. Riprendi solo il cavallo che vuoi analizzare, senza altri cavalli nell'inquadratura.",
        cameraFollowingOrStationary:
          "Sembra che il cavallo resti quasi nello stesso punto: la videocamera potrebbe seguire il cavallo, oppure il cavallo potrebbe non attraversare l'inquadratura di lato. Tieni ferma la videocamera (consigliato un treppiede) e registra due passaggi in linea retta davanti a essa.",
        cameraMoved:
          "Sembra che la videocamera si muova durante la registrazione: ruota o si sposta rispetto alla posizione iniziale. Tieni fermo il telefono per tutto il video: un supporto o un treppiede è l'ideale, ma va bene anche tenerlo saldo in mano.",
        horseClippedTop:
          "Sembra che il cavallo sia tagliato in alto nel {percent}% dei fotogrammi. Lascia un po' più di spazio sopra il cavallo.",
        horseClippedBottom:
          "Sembra che il cavallo sia tagliato in basso nel {percent}% dei fotogrammi. Lascia un po' più di spazio sotto il cavallo.",
        trimStartsInside:
          "Sembra che il video inizi con il cavallo già nell'inquadratura. Inizia a registrare prima che il cavallo entri: deve entrare da un lato, uscire dall'altro, poi rientrare e uscire di nuovo.",
        trimEndsInside:
          "Sembra che il video finisca con il cavallo ancora nell'inquadratura. Continua a registrare finché il cavallo, dopo essere tornato nella direzione opposta, non è uscito dall'inquadratura.",
        passDidntEnterFromEdge:
          "Sembra che un passaggio inizi con il cavallo già vicino al centro dell'inquadratura. Ogni passaggio deve iniziare con il cavallo che entra dal bordo dell'inquadratura.",
        passDidntExitFromEdge:
          "Sembra che un passaggio finisca prima che il cavallo esca dall'inquadratura. Ogni passaggio deve finire con il cavallo che esce dal lato opposto dell'inquadratura.",
        horseStoppedDuringPass:
          "Sembra che il cavallo si fermi durante un passaggio. Deve continuare a muoversi senza fermarsi finché non è uscito dall'inquadratura.",
        noDirectionalPass:
          "Sembra che manchino i passaggi in entrambe le direzioni. Il cavallo deve entrare da un lato e uscire dall'altro, poi rientrare da quel lato e uscire, così da riprendere entrambi i lati del cavallo.",
        singlePass:
          "Sembra che ci sia un solo passaggio chiaro. Dopo essere uscito, il cavallo deve rientrare dallo stesso lato, riattraversare e uscire, così da riprendere anche l'altro lato.",
        noCompletePasses:
          "Non abbiamo trovato due passaggi completi. Il cavallo deve entrare da un lato, attraversare e uscire dall'altro, poi rientrare da quel lato, riattraversare e uscire: così vengono ripresi entrambi i lati del cavallo.",
        mountingHorseUnsupported:
          "Sembra che una persona sia in sella al cavallo o lo stia montando. L'analisi del cavallo montato non è ancora supportata. Riprendi il cavallo in libertà o condotto a mano, senza cavaliere.",
        lungingUnsupported:
          'Sembra che il cavallo si muova alla corda o in cerchio, avvicinandosi e allontanandosi dalla videocamera. Questo tipo di movimento non è ancora supportato. Registra invece due passaggi in linea retta davanti alla videocamera: uno da sinistra a destra e uno da destra a sinistra, o viceversa.',
        depthMovementUnsupported:
          'Sembra che il cavallo si muova soprattutto verso la videocamera e lontano da essa, cambiando molto di dimensione. Riprendi invece il cavallo di lato con due passaggi in linea retta davanti alla videocamera: uno da sinistra a destra e uno da destra a sinistra, o viceversa.',
        tooManyPasses:
          'Sembra che ci siano {count} passaggi completi. Per ora usa solo 2 passaggi in linea retta, uno per ciascuna direzione.',
        passesSameDirection:
          "Sembra che entrambi i passaggi vadano nella stessa direzione. Il secondo passaggio deve andare nella direzione opposta: il cavallo rientra dal lato da cui è uscito, così viene ripreso l'altro lato.",
        cameraNotLevel:
          "Sembra che durante un passaggio il cavallo si sposti visibilmente verso l'alto o verso il basso nell'inquadratura. Tieni la videocamera più in bolla e scegli un percorso il più piano possibile.",
        backgroundLowContrast:
          "Da {start} a {end} il cavallo si confonde con lo sfondo: il mantello ha lo stesso colore di ciò che c'è dietro, quindi le gambe non possono essere seguite in modo affidabile. Registra di nuovo davanti a uno sfondo che contrasti con il cavallo, come un muro o una recinzione di un altro colore.",
        videoTooDark:
          'Sembra che il video sia troppo scuro: il cavallo e le sue gambe non risaltano abbastanza per essere seguiti in modo affidabile. Registra di nuovo alla luce del giorno o in un luogo ben illuminato.',
      },
      warning: {
        backgroundLowContrast:
          'Da {start} a {end} lo sfondo dietro il cavallo ha il colore del suo mantello, quindi il cavallo potrebbe essere difficile da seguire. Se puoi, registra davanti a uno sfondo che contrasti con il cavallo.',
        horseRarelyVisible:
          "Sembra che il cavallo sia visibile solo nel {percent}% dei fotogrammi. Fai un video breve: inizia poco prima che il cavallo entri e fermati quando è tornato nella direzione opposta ed è uscito dall'inquadratura.",
        cameraShaky:
          'Sembra che il video sia mosso: la videocamera si muove durante la registrazione. Appoggia il telefono su qualcosa di stabile o usa un treppiede, così le misurazioni saranno più precise.',
        oftenTooFar:
          "Sembra che il cavallo sia un po' troppo lontano nel {percent}% dei fotogrammi. Avvicinati leggermente.",
        oftenTooClose:
          "Sembra che il cavallo sia un po' troppo vicino nel {percent}% dei fotogrammi. Allontanati leggermente.",
        personOverlappingHorse:
          'Sembra che una persona si sovrapponga al cavallo. Cerca di tenere la persona dietro il cavallo rispetto alla videocamera, così il profilo del cavallo resta ben visibile.',
        passesSpeedMismatch:
          'Sembra che i due passaggi abbiano velocità diverse (circa {ratio}×). Cerca di mantenere una velocità simile in entrambe le direzioni.',
        passesDifferentGait:
          "Sembra che il cavallo si muova con un'andatura o una velocità diversa nei due passaggi (ad esempio al passo all'andata e al trotto al ritorno). Deve mantenere la stessa andatura e la stessa velocità in entrambi i passaggi.",
        inconsistentSpeed:
          "Sembra che la velocità del cavallo cambi durante un passaggio. Cerca di mantenere una velocità più costante finché il cavallo non esce dall'inquadratura.",
      },
      info: {
        bothDirectionsDetected: 'Rilevati due passaggi in direzioni opposte.',
      },
      errorBody:
        "Non siamo riusciti a controllare questo video. Puoi continuare comunque, ma se il cavallo non è inquadrato bene l'analisi potrebbe non funzionare.",
    },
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
