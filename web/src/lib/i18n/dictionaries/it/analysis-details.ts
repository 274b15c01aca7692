import type { Dictionary } from '../../dictionary';

export default {
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Non siamo riusciti a ricevere il video. Prova a inviarlo di nuovo.',
      E_VIDEO_UNREADABLE: 'Questo video non può essere letto. Prova con un altro video.',
      E_BACKGROUND_LOW_CONTRAST:
        'In una parte del video il cavallo si confonde con lo sfondo, quindi le sue gambe non possono essere seguite in modo affidabile. Registra di nuovo davanti a uno sfondo che contrasti con il cavallo.',
      E_VIDEO_TOO_DARK:
        'Il video è troppo scuro per seguire le gambe del cavallo. Registra di nuovo alla luce del giorno o in un luogo ben illuminato, così che il cavallo e le sue gambe risaltino chiaramente.',
      E_PASS_LEGS_UNCLEAR:
        'In questo video non siamo riusciti a distinguere le gambe sinistre e destre del cavallo, quindi i risultati non sarebbero affidabili. Registra di nuovo con la fonte di luce principale dietro di te o di lato, non dietro il cavallo, così che il lato rivolto alla fotocamera sia ben illuminato.',
      E_VIDEO_NO_STREAM: 'Questo file non contiene un video. Scegline un altro.',
      E_VIDEO_FPS_LOW: 'La frequenza dei fotogrammi del video è troppo bassa. Registra a 30 fps o più.',
      E_VIDEO_TOO_SHORT: 'Il video è troppo corto. Registra almeno 5 secondi.',
      E_VIDEO_TOO_LONG: 'Il video è troppo lungo. Taglialo a 45 secondi o meno.',
      E_VIDEO_RES_LOW: 'La risoluzione del video è troppo bassa. Registra in HD (720p) o superiore.',
      E_VIDEO_CONVERT: 'Non siamo riusciti a elaborare questo video. Prova con un altro.',
      E_FRAMING_TOO_CLOSE:
        'Il cavallo è troppo vicino alla fotocamera. Registra con il cavallo più lontano, così che tutto il corpo sia visibile.',
      E_FRAMING_TOO_FAR:
        'Il cavallo è troppo lontano dalla fotocamera. Registra con il cavallo più vicino, così che i dettagli del corpo siano visibili.',
      E_PASS_VIDEO_SHORT: "Il video è troppo corto per l'analisi. Registra un video più lungo.",
      E_PASS_INSUFFICIENT:
        'Non è stato possibile rilevare abbastanza parti del corpo. Assicurati che il cavallo sia ben visibile.',
      E_PASS_NO_HORSE:
        'Nel video non è stato rilevato alcun cavallo. Assicurati che il cavallo sia visibile.',
      E_PASS_NO_DIRECTION:
        "Non è stato possibile determinare la direzione del cavallo. Assicurati che il cavallo attraversi l'inquadratura.",
      E_PASS_DIRECTION_UNCLEAR:
        'Non è stato possibile determinare con chiarezza la direzione di marcia del cavallo.',
      E_PASS_SINGLE:
        "È stato rilevato un solo passaggio. Il cavallo deve entrare da un lato, attraversare e uscire dall'altro, poi rientrare da quel lato, riattraversare e uscire, così che entrambi i lati del cavallo vengano filmati.",
      E_PASS_HORSE_STOPPED:
        "Sembra che il cavallo si fermi durante un passaggio. Deve continuare a muoversi senza fermarsi finché non è uscito dall'inquadratura.",
      E_PASS_SPEED_MISMATCH:
        "Sembra che il cavallo si muova con un'andatura o una velocità diversa nei due passaggi (per esempio al passo all'andata e al trotto al ritorno). Deve mantenere la stessa andatura e la stessa velocità in entrambi i passaggi.",
      E_PASS_LUNGING:
        'Sembra che il cavallo si muova su un cerchio (per esempio alla corda): passa una volta vicino alla fotocamera e una volta lontano. Registra due passaggi rettilinei davanti alla fotocamera, alla stessa distanza, uno in ogni direzione.',
      E_CONFIG_NOT_FOUND: "Qualcosa è andato storto da parte nostra. Riprova o contatta l'assistenza.",
      E_CONFIG_LOAD: "Qualcosa è andato storto da parte nostra. Riprova o contatta l'assistenza.",
      E_CONFIG_FIX: "Qualcosa è andato storto da parte nostra. Riprova o contatta l'assistenza.",
      E_DLC_PROCESSING: 'Non siamo riusciti ad analizzare questo video. Riprova.',
      E_NO_CSV: "Non siamo riusciti a completare l'analisi. Riprova.",
      E_ANALYSIS_DATA: "Non siamo riusciti a completare l'analisi. Riprova.",
      E_UPLOAD: "Impossibile salvare i risultati dell'analisi. Riprova.",
      E_UPLOAD_EMPTY: "Nessun risultato dell'analisi è stato salvato. Riprova.",
      E_GPU_UNAVAILABLE: 'Abbiamo avuto un problema temporaneo. Riprova.',
      E_UPLOAD_RESULTS: "Errore nel salvataggio dei risultati dell'analisi. Riprova.",
      E_UNEXPECTED: "Si è verificato un errore imprevisto. Riprova o contatta l'assistenza.",
    },
    insights: {
      summaryTitle: "Cosa dice l'analisi",
      sectionTitles: {
        headBobbing: 'Risultati per testa e bacino',
        legReach: "Risultati per l'ampiezza degli arti",
        joints: 'Risultati per gli angoli articolari',
      },
      askAi: "Chiedi all'IA",
      openTab: 'Vedi dettagli',
      actions: {
        newAnalysis: 'Nuova analisi',
        compare: 'Confronta analisi',
      },
      yourHorse: 'il tuo cavallo',
      legs: {
        leftFront: "l'anteriore sinistro",
        rightFront: "l'anteriore destro",
        leftHind: 'il posteriore sinistro',
        rightHind: 'il posteriore destro',
      },
      pairs: {
        front: 'gli anteriori',
        hind: 'i posteriori',
        both: 'gli anteriori e i posteriori',
      },
      areas: {
        headBobbing: 'Testa e bacino',
        legReach: 'Ampiezza del passo',
        joints: 'Angoli articolari',
      },
      head: {
        intro:
          'Un cavallo che sente fastidio a un arto cerca di caricarlo meno: alza la testa quando appoggia un anteriore dolente, e il bacino si muove in modo irregolare quando fa male un posteriore. Qui confrontiamo questi movimenti tra il lato sinistro e quello destro.',
        frontSound: '{name} porta la testa in modo regolare su entrambi gli anteriori.',
        front: {
          moderate:
            "{name} alza un po' di più la testa quando {leg} è a terra. Può essere un segno di fastidio a quell'arto, ma non è certo: vale la pena approfondire.",
          severe:
            "{name} alza chiaramente di più la testa quando {leg} è a terra. È un segno tipico di fastidio a quell'arto: vale la pena farlo controllare.",
        },
        frontNoSide:
          '{name} porta la testa in modo irregolare tra i due anteriori, ma non è chiaro quale arto sia coinvolto.',
        frontValue:
          "Differenza sinistra-destra: {diff}° nell'angolo testa-garrese ({leftValue}° in appoggio anteriore sinistro, {rightValue}° in appoggio anteriore destro).",
        frontDifference: "Differenza sinistra-destra: {diff}° nell'angolo testa-garrese.",
        frontValuePct:
          "Differenza sinistra-destra: {si}% di quanto cambia l'angolo testa-garrese in ogni falcata.",
        verticalAgrees:
          'Anche il movimento su e giù della testa indica {leg}, e questo rende il risultato più chiaro.',
        verticalOther:
          'Il movimento su e giù della testa indica piuttosto {leg}: registra di nuovo per vedere quale si ripete.',
        verticalOnly:
          "Si vede nel movimento su e giù della testa, che indica {leg}; l'angolo testa-garrese resta regolare.",
        verticalEven: 'Il movimento su e giù della testa, invece, è regolare.',
        hindSound: 'Il bacino si muove in modo regolare su entrambi i posteriori.',
        hind: {
          moderate:
            "Il bacino si muove in modo un po' meno regolare quando {leg} è a terra. Può essere un segno di fastidio a quell'arto, ma non è certo: vale la pena approfondire.",
          severe:
            "Il bacino si muove in modo chiaramente irregolare quando {leg} è a terra. È un segno tipico di fastidio a quell'arto: vale la pena farlo controllare.",
        },
        hindValue: 'Differenza sinistra-destra: {si}% del movimento su e giù del bacino.',
        hindImpact: 'La differenza si vede quando il piede posteriore appoggia.',
        hindPushOff: 'La differenza si vede quando il piede posteriore spinge per staccarsi.',
        hindBoth:
          'La differenza si vede sia quando il piede posteriore appoggia sia quando spinge per staccarsi.',
        hindConfirm:
          'I problemi dei posteriori si vedono meno di quelli degli anteriori: osserva {name} al trotto in linea retta per averne conferma.',
        hindWalk:
          'Al passo il bacino si muove meno che al trotto: una registrazione in cui {name} trotta mostra più chiaramente i posteriori.',
      },
      compensation: {
        sameSide:
          "I risultati per {front} e per {hind} sono sullo stesso lato: uno dei due può essere il cavallo che compensa l'altro.",
        diagonal:
          "I risultati per {front} e per {hind} sono su lati opposti: un posteriore dolente può far muovere la testa come se fosse coinvolto l'anteriore del lato opposto, e viceversa.",
      },
      reach: {
        intro:
          "Un cavallo che risparmia un arto spesso accorcia il passo: quell'arto oscilla e si apre meno dell'arto opposto. Qui confrontiamo quanto avanza ogni arto, sinistro contro destro.",
        frontEven: 'Gli anteriori avanzano più o meno allo stesso modo.',
        hindEven: 'I posteriori avanzano più o meno allo stesso modo.',
        uneven: {
          moderate:
            "{leg} avanza meno dell'arto opposto (circa {diff}° in meno). Il cavallo potrebbe accorciare il passo da quel lato, ma non è certo: vale la pena approfondire.",
          severe:
            '{leg} avanza chiaramente meno rispetto a {other} (circa {diff}° in meno). Probabilmente il cavallo accorcia il passo da quel lato: vale la pena farlo controllare.',
        },
        values: 'Apertura media: sinistra {leftValue}°, destra {rightValue}°.',
        openingOther:
          "L'apertura dei passi indica piuttosto {leg} (circa {diff}° in meno): registra di nuovo per vedere quale si ripete.",
        swing: {
          front: {
            moderate:
              "{leg} oscilla all'indietro un po' meno dell'arto opposto (circa {diff}° in meno). Il cavallo potrebbe accorciare il passo da quel lato, ma non è certo: vale la pena approfondire.",
            severe:
              "{leg} oscilla all'indietro chiaramente meno dell'arto opposto (circa {diff}° in meno). Probabilmente il cavallo accorcia il passo da quel lato: vale la pena farlo controllare.",
          },
          hind: {
            moderate:
              "{leg} oscilla in avanti un po' meno dell'arto opposto (circa {diff}° in meno). Il cavallo potrebbe accorciare il passo da quel lato, ma non è certo: vale la pena approfondire.",
            severe:
              "{leg} oscilla in avanti chiaramente meno dell'arto opposto (circa {diff}° in meno). Probabilmente il cavallo accorcia il passo da quel lato: vale la pena farlo controllare.",
          },
          frontValues: "Oscillazione media all'indietro: sinistra {leftValue}°, destra {rightValue}°.",
          hindValues: 'Oscillazione media in avanti: sinistra {leftValue}°, destra {rightValue}°.',
          hindTrot:
            "Al trotto l'oscillazione in avanti dei posteriori è la più facile da confrontare, quindi questa differenza merita attenzione.",
        },
        noData: 'Non ci sono abbastanza passi chiari per confrontare quanto avanzano gli arti.',
      },
      joints: {
        intro:
          'Ogni articolazione si apre e si chiude a ogni falcata. Confrontiamo le articolazioni del lato sinistro e del lato destro, tenendo conto di quanto questi angoli variano di solito tra due registrazioni di un cavallo sano.',
        noData:
          'Non è stato possibile confrontare gli angoli articolari: bisogna riprendere entrambi i lati del cavallo, facendolo passare davanti alla telecamera una volta per direzione.',
        measured:
          'Abbiamo confrontato gli angoli articolari che {name} mostra sul lato sinistro e sul lato destro.',
        colours:
          'Verde significa entro la variazione abituale, arancione una differenza più grande del solito.',
        allUsual: 'Tutte le differenze sono entro la variazione abituale tra registrazioni.',
        opensLess:
          '{joint} si apre meno che sul lato opposto: {diff}° in meno nel punto di massima apertura (sinistra {left}°, destra {right}°).',
        foldsLess:
          '{joint} si flette meno che sul lato opposto: {diff}° in meno nel punto di massima flessione (sinistra {left}°, destra {right}°).',
        rangeLess:
          '{joint} si muove in un arco più piccolo che sul lato opposto: {diff}° in meno (sinistra {left}°, destra {right}°).',
        fetlockDrop:
          "{joint} scende in modo diverso dal lato opposto quando l'arto è in carico: {diff}° di differenza nel punto più basso (sinistra {left}°, destra {right}°).",
        fetlockLift:
          '{joint} si flette meno che sul lato opposto quando il piede si solleva: {diff}° di differenza (sinistra {left}°, destra {right}°).',
        seenBefore:
          'È più della variazione abituale (circa ±{range}°) ed era già stato visto il {dates}: si ripete.',
        beyondUsual:
          'È più della variazione abituale tra registrazioni (circa ±{range}°): registra di nuovo {name} per vedere se si ripete.',
        subjects: {
          left: {
            Shoulder: 'la spalla sinistra',
            Elbow: 'il gomito sinistro',
            Carpus: 'il carpo sinistro (ginocchio)',
            FrontFetlock: 'il nodello anteriore sinistro',
            Hip: "l'anca sinistra",
            Stifle: 'la grassella sinistra',
            Hock: 'il garretto sinistro',
            HindFetlock: 'il nodello posteriore sinistro',
          },
          right: {
            Shoulder: 'la spalla destra',
            Elbow: 'il gomito destro',
            Carpus: 'il carpo destro (ginocchio)',
            FrontFetlock: 'il nodello anteriore destro',
            Hip: "l'anca destra",
            Stifle: 'la grassella destra',
            Hock: 'il garretto destro',
            HindFetlock: 'il nodello posteriore destro',
          },
        },
      },
      notes: {
        quality:
          'La qualità del video è limitata: considera questi risultati come un’indicazione e, se puoi, registra di nuovo in condizioni migliori.',
        qualityFewStrides:
          'La qualità del video è limitata e si sono potute misurare solo poche falcate: considera questi risultati come un’indicazione e registra di nuovo con più falcate chiare.',
        fewStrides:
          'Si sono potute misurare solo poche falcate, quindi i risultati sono meno affidabili: una registrazione più lunga dà un quadro più chiaro.',
        gait: {
          unknown: "L'andatura non è stata riconosciuta, quindi sono stati usati i limiti del passo.",
          other:
            "L'analisi è pensata per passo e trotto: con questa andatura i risultati sono meno affidabili.",
        },
        oneDirection:
          'Il cavallo è stato ripreso in una sola direzione: per confrontare le articolazioni dei due lati, registralo mentre passa davanti alla telecamera una volta per direzione.',
      },
      report: {
        headNone: 'Testa e bacino si muovono in modo regolare: nessun segno di zoppia in questi movimenti.',
        headLegs: {
          moderate:
            'Testa e bacino mostrano una chiara asimmetria, compatibile con una zoppia che riguarda {legs}.',
          severe:
            '{name} mostra una marcata asimmetria di testa e bacino, tipica di una zoppia che riguarda {legs}.',
        },
        headLeg: {
          moderate:
            '{name} mostra nel movimento una possibile asimmetria che riguarda {leg}: vale la pena approfondire.',
          severe: '{name} mostra nel movimento una marcata asimmetria che riguarda {leg}.',
        },
        headGeneric: '{name} muove la testa o il bacino in modo irregolare, senza indicare un arto preciso.',
        reachNone: 'Gli arti avanzano più o meno allo stesso modo su entrambi i lati.',
        reachNoData: 'Non ci sono abbastanza passi chiari per confrontare quanto avanzano gli arti.',
        reach: {
          moderate: "{pairs} avanzano un po' meno da un lato: vale la pena approfondire.",
          severe: '{pairs} avanzano chiaramente meno da un lato.',
        },
        jointsRepeat:
          'Angoli articolari: una differenza sinistra-destra più grande del solito era già stata vista il {dates}: si ripete, quindi è un risultato chiaro.',
        jointsBeyond:
          'Angoli articolari: {name} mostra alcune differenze sinistra-destra più grandi della variazione abituale tra registrazioni.',
        jointsUsual:
          'Angoli articolari: le differenze sinistra-destra sono entro la variazione abituale tra registrazioni.',
        jointsNeutral:
          'Queste misure delle articolazioni sono mostrate a titolo informativo, senza un giudizio.',
        historyHead: 'Un risultato simile per la testa era già stato visto il {dates}.',
        historyPelvis: 'Un risultato simile per il bacino era già stato visto il {dates}.',
        historyReachFront:
          "Un risultato simile sull'ampiezza degli anteriori era già stato visto il {dates}.",
        historyReachHind: "Un risultato simile sull'ampiezza dei posteriori era già stato visto il {dates}.",
      },
      cross: {
        headEvenOtherUneven:
          'In questa analisi testa e bacino si muovono in modo regolare, ma altre sezioni mostrano differenze ({areas}): vale la pena guardare anche quelle.',
        reachEvenHeadUneven:
          'Gli arti avanzano in modo regolare, ma testa e bacino mostrano una differenza: guarda anche quella sezione.',
        reachUnevenHeadEven:
          "Testa e bacino si muovono in modo regolare, ma l'ampiezza degli arti è diversa: un passo più corto può comparire prima che se ne accorgano testa o bacino.",
        otherUneven:
          'Gli arti avanzano in modo regolare, ma altre sezioni mostrano differenze ({areas}): vale la pena guardare anche quelle.',
        sectionEven: 'Niente in questa sezione indica un problema, e anche le altre sezioni sono regolari.',
      },
      curiosity: {
        title: 'Lo sapevi?',
        headBobbing: {
          one: "Da sempre i veterinari osservano la testa per riconoscere un anteriore dolente: la testa sale quando appoggia l'arto dolente e scende quando appoggia quello sano.",
          two: 'Anche un cavallo con un posteriore dolente può fare cenni con la testa, come se gli facesse male un anteriore: per questo testa e bacino si guardano insieme.',
          three:
            'Piccole asimmetrie sono comuni anche nei cavalli che non zoppicano: conta soprattutto quanto sono grandi e se si ripetono.',
        },
        legReach: {
          one: "Accorciare il passo è uno dei modi in cui un cavallo protegge un arto dolente: l'arto resta meno tempo lontano dal corpo.",
          two: 'Il fondo, la ferratura e la velocità cambiano quanto avanza un cavallo: le registrazioni fatte in condizioni simili si confrontano meglio.',
          three:
            'Gli anteriori portano circa il 60% del peso del cavallo, ed è uno dei motivi per cui i problemi agli anteriori sono più frequenti.',
        },
        joints: {
          one: "Il nodello scende sotto il peso del cavallo a ogni passo, e scende tanto di più quanto più peso porta l'arto.",
          two: "Garretto e grassella del cavallo sono collegati: quando uno si flette, si flette anche l'altro.",
          three:
            'Gli angoli misurati da un video non sono mai esattamente uguali sui due lati: per questo ogni differenza viene confrontata con la variazione abituale tra registrazioni.',
        },
      },
      nextSteps: {
        vet: 'Ti consigliamo di far visitare {name} da un veterinario e di mostrargli questa analisi.',
        vetTwo:
          'Una visita veterinaria è una buona idea: mostra questa analisi, così il veterinario potrà esaminare {name} dove serve.',
        vetThree:
          'Prenota una visita veterinaria e porta con te questa analisi: aiuta a esaminare {name} in modo mirato.',
        rescan: 'Registra una nuova analisi tra qualche giorno per vedere se la differenza si ripete.',
        repeatFindings: 'Analizzare di nuovo {name} nel tempo mostra se questi risultati cambiano.',
        repeatEven:
          'Analizza di nuovo {name} di tanto in tanto: una registrazione di un movimento regolare aiuta a notare presto i cambiamenti.',
        conditions: {
          alsoWarm:
            'Hai registrato {name} a freddo: una registrazione dopo il riscaldamento mostra se la differenza resta.',
          alsoCold:
            'Hai registrato {name} dopo il riscaldamento: una registrazione prima del riscaldamento mostra se la differenza c’è fin dall’inizio.',
          alsoHard:
            'Registrato su terreno morbido: una registrazione su terreno duro può mostrare differenze che il terreno morbido nasconde.',
          alsoSoft:
            'Registrato su terreno duro: una registrazione su terreno morbido mostra se il terreno fa differenza.',
          afterBlock:
            'Registrato dopo un blocco anestetico: confrontalo con una registrazione fatta prima del blocco per vedere cosa è cambiato.',
          afterFlexion:
            'Registrato dopo un test di flessione: confrontalo con una registrazione fatta prima del test per vedere cosa è cambiato.',
          shoeingFresh:
            '{name} ha una ferratura nuova: una nuova registrazione tra un paio di settimane mostra se il movimento si assesta.',
          shoeingDue:
            '{name} ha la ferratura da rifare: una registrazione dopo la nuova ferratura mostra se il movimento cambia.',
          allGood:
            '{name} si muove in modo regolare: aggiungere a questa analisi il terreno e il riscaldamento renderà più facili i confronti futuri.',
          add: 'Aggiungi a questa analisi le condizioni di registrazione (terreno e riscaldamento): aiutano a leggere le differenze e a confrontare le analisi future.',
        },
      },
    },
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
    medicalDisclaimer: {
      title: 'Avvertenza medica',
      description:
        'Pelmora non è uno strumento diagnostico. I risultati hanno solo scopo informativo e non sostituiscono il parere del veterinario.',
    },
    tabs: {
      general: 'Generale',
      head: 'Zoppia',
      headBobbing: 'Zoppia',
      legAngles: 'Ampiezza arti',
      anglesPerTime: 'Angoli articolari',
    },
    cardBadge: {
      notJudged: 'Non misurato',
      anomaliesDetected: 'Anomalie rilevate',
      noIssues: 'Nessun problema',
      measuredOnly: 'Misurato',
    },
    legLegend: {
      fine: 'Nessun rilievo',
      finding: 'Rilievo (giallo, arancione, rosso: quanto è marcato)',
      grey: 'Non misurato in questo video',
    },
    greyReason: {
      noData: "Arti grigi: questo video non mostra abbastanza passi chiari di quell'arto per giudicarlo.",
      oneDirection:
        'Angoli articolari in grigio: il cavallo si muove in una sola direzione, quindi sinistra e destra non si possono confrontare. Riprendilo in entrambe le direzioni.',
    },
    general: {
      title: 'Riepilogo generale e anomalie',
      description: "Visualizza l'analisi generale di {name} e il riepilogo delle anomalie rilevate.",
    },
    tabHeaders: {
      headBobbing: {
        title: 'Oscillazione di testa e bacino',
        description: "Un'oscillazione irregolare può indicare una zoppia anteriore o posteriore.",
      },
      legAngles: {
        title: 'Ampiezza degli arti',
        description: 'Una differenza netta può indicare un movimento limitato.',
      },
      anglesPerTime: {
        title: 'Angoli articolari',
        description:
          'Come si aprono e chiudono le articolazioni di {name} durante la falcata, confrontando lato sinistro e destro.',
      },
    },
    dataUnavailable:
      'Dati di analisi dettagliati non disponibili. I dati dei grafici sono disponibili solo per i file di analisi locali.',
    headBobbing: {
      title: 'Oscillazione anteriore (testa)',
      description:
        "Questo grafico segue il movimento della testa e dei piedi anteriori. L'oscillazione della testa può indicare una possibile zoppia anteriore.",
      walkWarningTitle: 'Analisi eseguita al passo',
      walkWarningDesc:
        'La zoppia si rileva più facilmente al trotto. Riprendi il cavallo al trotto e crea una nuova analisi per risultati più precisi.',
    },
    croupBobbing: {
      title: 'Oscillazione posteriore (groppa)',
      description:
        'Questa sezione analizza il movimento verticale della groppa (bacino) e dei piedi posteriori. Un movimento asimmetrico del bacino può indicare una zoppia posteriore.',
      detected: 'Oscillazione posteriore rilevata',
      noDetected: 'Nessuna oscillazione posteriore rilevata',
      noDetectedDesc: "L'analisi mostra un movimento del bacino normale, senza irregolarità.",
      walkWarningTitle: 'Analisi eseguita al passo',
      walkWarningDesc:
        'La zoppia si rileva più facilmente al trotto. Riprendi il cavallo al trotto e crea una nuova analisi per risultati più precisi.',
    },
    anomalies: {
      pelvic_asymmetry: 'Asimmetria del movimento del bacino',
    },
    hindSide: {
      left: 'posteriore sinistro',
      right: 'posteriore destro',
    },
    legAngles: 'Apertura del passo',
    legAnglesDesc: 'Quanto si apre il compasso tra i due zoccoli quando ogni arto è avanti.',
    angleAsymmetryDetected: 'Asimmetria angolare rilevata',
    frontLegsAnalysis: 'Differenza arti anteriori',
    hindLegsAnalysis: 'Differenza arti posteriori',
    noAngleIrregularitiesDetected: 'Nessuna irregolarità angolare',
    noAngleIrregularitiesDetectedDesc: "L'analisi mostra angoli articolari normali, senza irregolarità.",
  },
} satisfies Dictionary;
