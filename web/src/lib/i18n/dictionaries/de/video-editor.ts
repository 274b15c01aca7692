import type { Dictionary } from '../../dictionary';

export default {
  videoEditor: {
    title: 'Video zuschneiden',
    description:
      'Wähle den Teil des Videos, der das Pferd zeigt. Du kannst auch einen mittleren Abschnitt herausschneiden, in dem das Pferd das Bild verlässt.',
    auto: {
      description: 'Pelmora bereitet dein Video automatisch vor.',
    },
    tooLarge:
      'Die Videodatei ist zu groß (max. 500MB). Nimm kürzere Clips auf oder komprimiere das Video vor dem Hochladen.',
    loadFailed: 'Video konnte nicht geladen werden',
    unsupportedTitle: 'Videoformat nicht unterstützt',
    unsupportedDesc: 'Dieses Videoformat wird nicht unterstützt. Bitte verwende ein anderes Video.',
    processFailed: 'Video konnte nicht verarbeitet werden',
    noVideo: 'Kein Video geladen',
    tooShort: 'Das Video muss mindestens 2 Sekunden lang sein',
    keepFailed: 'Das Video konnte nicht aufbewahrt werden. Bitte versuche es erneut.',
    preparing: 'Dein Video wird vorbereitet…',
    preparingDesc: 'Voranalyse läuft: Die zwei Durchgänge werden gesucht und das Video wird geprüft.',
    processing: 'Video wird verarbeitet...',
    processingDesc:
      'Das Video wird zugeschnitten und der Ton für den Upload entfernt. Das kann einen Moment dauern...',
    checking: 'Video wird geprüft',
    checkingDesc: 'Pferd wird gesucht, Bildausschnitt und Laufrichtung werden geprüft…',
    fps: '{fps} fps',
    autoUnavailable:
      'Die automatische Vorbereitung ist gerade nicht verfügbar. Wähle den Teil des Videos mit den zwei Durchgängen von Hand.',
    adjustingBanner: 'Du passt die automatische Auswahl von Hand an.',
    backToAuto: 'Zurück zur automatischen Auswahl',
    timeline: 'Zu behaltender Teil des Videos',
    cutManually: 'Von Hand schneiden',
    cutMiddle: 'Mittelteil herausschneiden',
    removeCut: 'Schnitt entfernen',
    confirm: 'Bestätigen & weiter',
    editAgain: 'Erneut bearbeiten',
    recordNew: 'Neues Video aufnehmen',
    chooseAnother: 'Anderes Video wählen',
    keepForLater: 'Für später aufbewahren',
    delete: 'Löschen',
    continueAnyway: 'Trotzdem fortfahren',
    result: {
      failed: 'Das Video muss korrigiert werden, bevor es weitergeht',
      selectedPart: 'Gewählter Teil: {start} – {end}',
      selectedPartWithCut:
        'Gewählter Teil: {start} – {end}, ohne {cutStart} – {cutEnd}, wo das Pferd außerhalb des Bildes ist',
      qualityFailed:
        'Dieses Video ist zu kurz oder seine Qualität ist zu gering für eine Analyse. Bearbeite es oder nimm ein neues auf.',
    },
    checkError: {
      title: 'Das Video konnte nicht geprüft werden',
      body: 'Wir konnten dieses Video nicht prüfen. Du kannst trotzdem fortfahren, aber wenn das Pferd nicht gut im Bild ist, funktioniert die Analyse eventuell nicht.',
    },
  },
} satisfies Dictionary;
