import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    progressMessage0: 'Video wird hochgeladen...',
    progressMessage1: 'Video wird hochgeladen...',
    progressMessage2: 'Video wird analysiert...',
    analysisFailedDesc: 'Die Analyse dieses Videos konnte nicht abgeschlossen werden.',
    analysisFailedToast: 'Analyse fehlgeschlagen ❌',
    analysisComplete: 'Analyse abgeschlossen',
    completedWithWarnings: 'mit Warnungen abgeschlossen',
    completedSuccessfully: 'erfolgreich abgeschlossen',
    analysisCompleted: 'Analyse abgeschlossen!',
    analysisCompletedDesc: 'Deine Analyse wurde {status}.',
    sendingNow: 'Wird gesendet…',
    completed: 'Abgeschlossen',
    warning: 'Warnung',
    failed: 'Fehlgeschlagen',
    processing: 'In Bearbeitung',
    notSentYet: 'Noch nicht gesendet',
    inQueue: 'In der Warteschlange',
    analyzeBtn: 'Video analysieren',
    analysisFailed: 'Analyse fehlgeschlagen',
    analysisInProgressLabel: 'Analyse läuft',
    clickToUpload: 'Klicke, um ein Video hochzuladen',
    editing: 'Video wird bearbeitet...',
    inProgressWait:
      'Es läuft bereits eine Analyse. Bitte warte, bis sie abgeschlossen ist, bevor du eine neue startest.',
    initializing: 'Analyse wird gestartet...',
    progress: 'Analysefortschritt',
    progressWait: 'Das kann je nach Länge und Komplexität des Videos einige Minuten dauern...',
    unexpectedError: 'Bei der Analyse ist ein unerwarteter Fehler aufgetreten.',
    videoQuality: {
      allGood: 'Das Video erfüllt alle Qualitätsanforderungen',
      issuesFound: 'Das Video erfüllt die Qualitätsanforderungen nicht',
      duration: 'Dauer',
      resolution: 'Auflösung',
    },
    queuedUploadSent: 'Video gesendet: Die Analyse hat begonnen',
    tips: {
      sectionTitle: 'So nimmst du ein gutes Video auf',
      bothDirections: {
        title: 'Zwei Durchgänge',
        do: 'Filme zwei Durchgänge: Das Pferd kommt von einer Seite ins Bild, durchquert es und verlässt es auf der anderen; dann kommt es von dieser Seite zurück, durchquert das Bild erneut und verlässt es. So werden beide Seiten des Pferdes gefilmt',
        dont: 'Filme nicht nur einen Durchgang und beginne oder beende das Video nicht, während das Pferd schon im Bild ist',
      },
      duration: {
        title: 'Automatischer Schnitt',
        do: 'Nimm beide Durchgänge in einem einzigen Video auf (bis zu 2 Minuten): Das Pferd kommt von einer Seite ins Bild und verlässt es auf der anderen, dann kommt es in der Gegenrichtung zurück und verlässt es. Pelmora behält automatisch den Teil, den es braucht.',
        dont: 'Beende die Aufnahme erst, wenn das Pferd zurückgelaufen ist und das Bild auf der Seite, von der es zuerst kam, vollständig verlassen hat',
      },
      phonePosition: {
        title: 'Handyhaltung',
        do: 'Quer auf Brusthöhe halten',
        dont: 'Nicht hochkant oder von zu weit oben/unten filmen',
      },
      lighting: {
        title: 'Licht',
        do: 'Draußen bei gutem Tageslicht filmen',
        dont: 'Nicht in dunkler oder schlecht beleuchteter Umgebung filmen',
      },
      background: {
        title: 'Hintergrund',
        do: 'Wähle einen einfachen, ruhigen Hintergrund, der sich von der Fellfarbe des Pferdes abhebt',
        dont: 'Keinen unruhigen oder überladenen Hintergrund verwenden',
      },
      tripod: {
        title: 'Stabilität',
        do: 'Ein Stativ oder eine feste Unterlage verwenden',
        dont: 'Nicht aus der Hand filmen, wenn das Video wackelt',
      },
      horseInFrame: {
        title: 'Pferd im Bild',
        do: 'Halte das Handy ruhig und wähle den Ausschnitt so, dass das ganze Pferd von den Ohren bis zu den Hufen ins Bild passt, während es von einer Seite zur anderen läuft',
        dont: 'Bewege das Handy nicht mit dem Pferd mit: Lass es von selbst ins Bild kommen und es wieder verlassen',
      },
      walkStraight: {
        title: 'Gerade Linie',
        do: 'Auf einer geraden Linie gehen',
        dont: 'Nicht im Kreis oder im Zickzack gehen',
      },
      avoidZoom: {
        title: 'Kein Zoom',
        do: '8-10 Meter Abstand zum Pferd halten',
        dont: 'Während der Aufnahme nicht zoomen',
      },
      noOtherHorses: {
        title: 'Keine anderen Pferde',
        do: 'Filme nur das Pferd, das du analysieren möchtest, ohne dass andere Pferde zu sehen sind',
        dont: 'Keine anderen Pferde im Bild oder im Hintergrund',
      },
    },
    failure: {
      badge: 'Videoanalyse fehlgeschlagen',
      serviceTitle: 'Die Analyse wurde wegen eines Problems auf unserer Seite nicht abgeschlossen',
      serviceDescription:
        'Dein Video ist nicht das Problem: Bei uns gab es eine vorübergehende Störung. Du kannst es mit demselben Video erneut versuchen, ohne es noch einmal hochzuladen.',
      title: 'Dieses Video konnte nicht analysiert werden',
      description:
        'Die Analyse wurde abgebrochen, weil das Video eine oder mehrere Anforderungen nicht erfüllt hat.',
      reasonTitle: 'Grund',
      serviceReasonTimeout: 'Die Analyse hat länger gedauert als erwartet.',
      serviceReasonGeneric: 'Ein vorübergehendes Problem auf unserer Seite.',
      tipsTitle: 'Tipps für eine erfolgreiche Analyse',
      tips: {
        duration:
          'Das zur Analyse gesendete Video sollte 5 bis 45 Sekunden klar erkennbare Bewegung enthalten.',
        framing: 'Halte das ganze Pferd im Bild, von den Ohren bis zu den Hufen.',
        distance: 'Filme von der Seite, etwa 10 bis 15 Meter vom Pferd entfernt.',
        stability: 'Halte das Handy ruhig oder nutze ein Stativ; zoome nicht während der Aufnahme.',
        background: 'Wähle einen ruhigen Hintergrund, der sich vom Pferd abhebt.',
        twoPasses: 'Filme genau zwei Durchgänge: einen hin und einen zurück auf derselben Geraden.',
      },
      retrySameVideo: 'Mit demselben Video erneut versuchen',
      tryNewVideo: 'Mit einem neuen Video versuchen',
      contactUs: 'Funktioniert etwas nicht? Schreib uns, wir helfen dir.',
    },
  },
} satisfies Dictionary;
