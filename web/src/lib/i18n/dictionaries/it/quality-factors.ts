import type { Dictionary } from '../../dictionary';

export default {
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
