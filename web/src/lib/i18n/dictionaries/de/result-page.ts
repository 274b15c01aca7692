import type { Dictionary } from '../../dictionary';

export default {
  common: {
    close: 'Schließen',
    loading: 'Wird geladen...',
  },
  errors: {
    generic: 'Ein Fehler ist aufgetreten',
  },
  notices: {
    retryFailed: 'Die Analyse konnte nicht neu gestartet werden. Versuche es gleich noch einmal.',
    noteSaveFailed: 'Die Notiz konnte nicht gespeichert werden. Versuche es noch einmal.',
  },
  horses: {
    sharing: {
      permissionView: 'Nur ansehen',
      permissionAnalyze: 'Ansehen + Analysieren',
    },
  },
  sharing: {
    share: 'Teilen',
    shareAnalysis: 'Analyse teilen',
    scope: 'Alle mit dem Link sehen diese Analyse 30 Tage lang. Der Rest des Pferdes bleibt privat.',
    createLink: 'Link teilen',
    analysisTitle: 'Geteilte Analyse',
    invitation: 'Sieh dir die Analyse dieses Pferdes auf Pelmora an.',
    copied: 'Link kopiert',
    failed: 'Teilen nicht möglich. Versuche es noch einmal.',
    copyLink: 'Link kopieren',
    revoke: 'Link widerrufen',
    revoked: 'Link widerrufen',
    newLink: 'Neuer Link',
    expires: 'Läuft ab am {date}',
    activeLinks: 'Aktive Links',
    noLinks: 'Keine aktiven Links.',
    peopleWithAccess: 'Personen mit Zugriff',
    notOpenedYet: 'Noch niemand hat den Link geöffnet.',
    onlyYou: 'Nur du kannst diese Analyse sehen.',
    viaLink: 'Hat den Link geöffnet · {date}',
    viaHorse: 'Pferd geteilt',
    anonymousViews: '{count}-mal ohne Konto geöffnet',
    peopleNote: 'Du siehst sie, weil das Pferd mit ihnen geteilt ist.',
    manageOnHorse: 'Auf der Pferdeseite verwalten',
  },
  analysis: {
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
  analysisComponents: {
    conditions: {
      surface: 'Boden',
      warmUp: 'Pferd',
      shoeing: 'Beschlag',
      nerveBlock: 'Leitungsanästhesie',
      flexionTest: 'Beugeprobe',
      info: {
        surface:
          'Der Boden, auf dem sich das Pferd bewegt hat: weich (Sand, Gras) oder hart (Asphalt, Beton).',
        warmUp: 'Ob das Pferd aufgewärmt war oder direkt aus dem Stall kam.',
        shoeing: 'Wo das Pferd im Beschlagszyklus steht oder ob es barhuf geht.',
        nerveBlock: 'Ob vor dem Video eine Leitungsanästhesie gesetzt wurde.',
        flexionTest: 'Ob direkt vor dem Video eine Beugeprobe gemacht wurde.',
      },
      options: {
        soft: 'Weich',
        hard: 'Hart',
        warm: 'Aufgewärmt',
        cold: 'Kalt',
        fresh: 'Frisch beschlagen',
        mid: 'Mitte des Zyklus',
        due: 'Beschlag fällig',
        barefoot: 'Barhuf',
        yes: 'Ja',
        no: 'Nein',
      },
      notGiven: 'Nicht angegeben',
      saveFailed: 'Speichern nicht möglich. Bitte versuche es noch einmal.',
      nerveBlockNotePlaceholder: 'Welche Anästhesie, an welchem Bein, wie lange vor dem Video…',
      flexionTestNotePlaceholder: 'Welches Bein, welches Gelenk, wie lange vor dem Video…',
    },
    infoTable: {
      name: 'Name',
      gait: 'Gangart',
      confidence: '{confidence}% Sicherheit',
      fps: 'Bildrate',
      anomalies: 'Auffälligkeiten',
      videoQuality: 'Videoqualität',
      analysisQuality: 'Analysequalität',
      videoQualityTooltip: {
        issuesTitle: 'Tipps für eine bessere Videoqualität:',
        allGood: 'Tolles Video! Gutes Licht, gute Auflösung und Bildrate für eine genaue Analyse.',
      },
      analysisQualityTooltip: {
        issuesTitle: 'Was sich verbessern lässt:',
        allGood: 'Alles sieht gut aus! Die Analyseergebnisse sind zuverlässig.',
      },
      camera: 'Kamera',
      cameraTracking: 'Mitgeführt - Stabilisiert',
      cameraMixed: 'Gemischt - Stabilisiert',
      modelVersion: 'Modellversion',
      modelVersionTooltip:
        'Unser KI-Modell wird regelmäßig verbessert. Analysiere mit neuen Modellen, sobald sie verfügbar sind, um die Verbesserungen zu sehen.',
      note: 'Notiz',
      noteEmpty: 'Keine Notiz',
      notePlaceholder: 'Notiz hinzufügen...',
      noteCancel: 'Abbrechen',
      noteSave: 'Speichern',
      noteSaving: 'Wird gespeichert...',
    },
  },
  analysisDetails: {
    title: 'Analyse von {name} am {date}',
    description: 'Analyse ansehen und verwalten',
    loadFailed:
      'Die Analyse konnte nicht geladen werden. Vielleicht wurde sie gelöscht oder ist nicht mehr mit dir geteilt.',
    analysisInfo: 'Analyseinformationen',
    analysisInfoDescription: 'Details und Zuverlässigkeit',
    loadingVideo: 'Video wird geladen...',
    videoUnavailable: 'Video vorübergehend nicht verfügbar. Bitte versuche es später noch einmal.',
    videoError: 'Das Video konnte nicht geladen werden. Bitte lade die Seite neu.',
    videoDownloadStarting: 'Videodownload beginnt...',
    videoWait: 'Bitte warte, während das Video geladen wird',
    loadNow: 'Jetzt laden',
    warnings: {
      title: 'Analysewarnung',
      default:
        'Eingeschränkte Analysequalität: Sehr wenige Schritte erkannt. Die Ergebnisse sind wegen zu wenig Bewegungsdaten möglicherweise nicht zuverlässig.',
    },
  },
  qualityFactors: {
    fpsRecord60: 'Das Video hat {fps} fps. Nimm für beste Ergebnisse mit 60 fps auf',
    fpsTooLow: 'Das Video hat nur {fps} fps. Schnelle Beinbewegungen können verloren gehen',
    handheldCamera: 'Kamera aus der Hand erkannt. Nutze für beste Genauigkeit ein Stativ',
    cameraUnknown: 'Die Stabilität der Kamera ließ sich nicht bestimmen',
    videoShort: 'Das Video ist kurz ({seconds} s). Eine längere Aufnahme liefert zuverlässigere Ergebnisse',
    videoVeryShort:
      'Das Video ist sehr kurz ({seconds} s). Nimm für zuverlässige Ergebnisse mindestens 10 Sekunden auf',
    partsHardToSee:
      'Einige Teile des Pferdes sind schwer zu erkennen. Sorge für gutes Licht und volle Sichtbarkeit',
    horsePartiallyHidden:
      'Das Pferd ist teilweise verdeckt oder schlecht beleuchtet. Das ganze Pferd sollte klar sichtbar sein',
    backgroundBlend:
      'Das Pferd verschmilzt von {start} bis {end} mit dem Hintergrund und war dort schwer zu verfolgen. Filme vor einem Hintergrund, der sich vom Pferd abhebt',
    legsHardToTrack:
      'Die Beine sind schwer zu verfolgen. Das ganze Pferd sollte sichtbar und gut beleuchtet sein',
    backHardToTrack:
      'Der Rücken ist schwer zu verfolgen. Das ganze Pferd sollte sichtbar und gut beleuchtet sein',
    fewSteps: 'Wenige Schritte erkannt. Ein längeres Video würde die Genauigkeit verbessern',
    veryFewSteps: 'Sehr wenige Schritte erkannt. Nimm für zuverlässige Ergebnisse ein längeres Video auf',
    noSteps: 'Es konnten keine Schritte erkannt werden. Bitte versuche es mit einem anderen Video',
    stepParity:
      'Linke und rechte Beine zeigen unterschiedlich viele Schritte. Das Pferd sollte geradeaus gehen',
    gaitUncertain: 'Die Gangart scheint {gait} zu sein, die Erkennung ist aber unsicher',
    gaitUnrecognized: 'Die Gangart wurde nicht erkannt. Das Pferd sollte deutlich im Schritt oder Trab gehen',
    limitedAngles: 'Wenige Beinwinkeldaten. Alle Beine sollten gut sichtbar sein',
    notEnoughAngles: 'Nicht genug Beinwinkeldaten. Prüfe, ob das Pferd ganz zu sehen ist',
    lowFrameRate: 'Eine niedrige Bildrate ({fps} fps) verringert die Genauigkeit. Nimm mit 60 fps auf',
    frameRate60Recommended: 'Die Bildrate ist {fps} fps. Für beste Genauigkeit werden 60 fps empfohlen',
    movingCamera: 'Eine bewegte Kamera kann die Genauigkeit verringern. Nutze wenn möglich ein Stativ',
    phaseMinorIrregularities: 'Kleine Unregelmäßigkeiten bei der Erkennung der Gangphasen',
    phaseSomeUnreliable: 'Einige Gangphasen konnten nicht zuverlässig erkannt werden',
    phaseUnreliable:
      'Die Erkennung der Gangphasen ist unzuverlässig. Versuche ein Video, auf dem die Beine besser zu sehen sind',
    trackingUnreliable:
      'Die Verfolgung der Gangart ist unzuverlässig. Das Pferd sollte sich in gleichmäßigem Tempo bewegen',
    transitionsNoisy:
      'Einige Gangartwechsel sind unruhig. Ein gleichmäßigeres Tempo würde die Ergebnisse verbessern',
    transitionsMinorNoise: 'Leichte Unruhe bei der Erkennung der Gangartwechsel',
    rhythmVeryIrregular:
      'Der Takt ist sehr unregelmäßig. Das Pferd sollte sich in gleichbleibendem Tempo bewegen',
    rhythmSomewhatIrregular: 'Der Takt ist etwas unregelmäßig',
    timingUnusual:
      'Das Timing der Gangart wirkt ungewöhnlich. Achte auf ein natürliches, gleichmäßiges Tempo',
    legsUnevenTracking:
      'Einige Beine sind schwerer zu verfolgen als andere. Alle Beine sollten sichtbar sein',
    legsSlightTrackingDifference: 'Leichter Unterschied bei der Verfolgung der Beine',
    legPointsLostRepeatedly:
      'Die Beinpunkte gehen immer wieder verloren, obwohl das Pferd im Bild ist. Die Beine sollten gut beleuchtet sein und sich vom Boden abheben',
    legPointsSometimesLost: 'Die Beinpunkte gehen manchmal verloren, obwohl das Pferd im Bild ist',
    legTrackingUnstable:
      'Die Verfolgung der Beine ist instabil, daher sind die Beinmessungen weniger zuverlässig',
  },
} satisfies Dictionary;
