import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: 'Video wird für das Hochladen vorbereitet...',
    completed: 'Analyse erfolgreich abgeschlossen!',
    processingResults: 'Analyse abgeschlossen! Ergebnisse werden verarbeitet...',
    queued: 'Deine Analyse beginnt in Kürze...',
  },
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
  },
  analysisWizard: {
    queuedSendNow: 'Jetzt senden versuchen',
  },
  analyses: {
    queuedTitle: 'Wartet auf das Senden',
    queuedHint: 'Auf diesem Telefon gespeichert, wird automatisch gesendet, sobald die Verbindung gut ist',
  },
  analysisBusy: {
    deleteVideo: 'Video löschen',
    confirmDeleteTitle: 'Das nicht gesendete Video löschen?',
    confirmDeleteDesc:
      'Das gespeicherte Video wird gelöscht und diese Analyse wird nicht durchgeführt. Dies kann nicht rückgängig gemacht werden.',
    deleted: 'Video gelöscht',
    runningTitle: 'Es läuft bereits eine Analyse',
    runningDesc: 'Du kannst eine neue starten, sobald diese abgeschlossen ist.',
    runningAlertTitle: 'Analyse läuft',
    runningAlertDesc: 'Du erhältst eine Benachrichtigung, sobald sie fertig ist.',
    openAnalysis: 'Analyse öffnen',
    unsentTitle: 'Ein Video wartet auf das Senden',
    unsentDesc: 'Bevor du eine neue Analyse startest, sende oder lösche das gespeicherte Video.',
    unsentAlertDesc:
      'Es ist auf diesem Telefon gespeichert und wird automatisch gesendet, sobald die Verbindung gut ist.',
    unsentElsewhereDesc:
      'Das Hochladen wurde begonnen, aber nicht abgeschlossen, und das Video ist nicht auf diesem Telefon. Lösche es, um eine neue Analyse zu starten.',
  },
  deleteAnalysisDialog: {
    cancel: 'Abbrechen',
    delete: 'Löschen',
    deleting: 'Wird gelöscht...',
    error: 'Die Analyse konnte nicht gelöscht werden. Bitte versuche es erneut.',
  },
  keptVideos: {
    listTitle: 'Für später aufbewahrt',
    listHint: 'Auf diesem Telefon geprüft, noch nicht gesendet. Öffne eines, um es zu analysieren.',
    notSent: 'Nicht gesendet',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Wir konnten das Video nicht empfangen. Bitte lade es erneut hoch.',
      E_VIDEO_UNREADABLE: 'Dieses Video konnte nicht gelesen werden. Bitte versuche ein anderes Video.',
      E_BACKGROUND_LOW_CONTRAST:
        'Das Pferd verschmilzt in einem Teil des Videos mit dem Hintergrund, daher lassen sich seine Beine nicht zuverlässig verfolgen. Nimm erneut vor einem Hintergrund auf, der sich vom Pferd abhebt.',
      E_VIDEO_TOO_DARK:
        'Das Video ist zu dunkel, um die Beine des Pferdes zu verfolgen. Nimm erneut bei Tageslicht oder an einem gut beleuchteten Ort auf, damit sich das Pferd und seine Beine deutlich abheben.',
      E_PASS_LEGS_UNCLEAR:
        'Wir konnten in diesem Video das linke und das rechte Bein des Pferdes nicht unterscheiden, daher wären die Ergebnisse nicht zuverlässig. Nimm erneut auf, mit der Hauptlichtquelle hinter dir oder seitlich von dir, nicht hinter dem Pferd, damit die der Kamera zugewandte Seite gut beleuchtet ist.',
      E_VIDEO_NO_STREAM: 'Diese Datei enthält kein Video. Bitte wähle eine andere.',
      E_VIDEO_FPS_LOW: 'Die Bildrate des Videos ist zu niedrig. Bitte nimm mit 30 fps oder mehr auf.',
      E_VIDEO_TOO_SHORT: 'Das Video ist zu kurz. Bitte nimm mindestens 5 Sekunden auf.',
      E_VIDEO_TOO_LONG: 'Das Video ist zu lang. Bitte kürze es auf 45 Sekunden oder weniger.',
      E_VIDEO_RES_LOW: 'Die Auflösung des Videos ist zu niedrig. Bitte nimm in HD (720p) oder höher auf.',
      E_VIDEO_CONVERT: 'Wir konnten dieses Video nicht verarbeiten. Bitte versuche ein anderes.',
      E_FRAMING_TOO_CLOSE:
        'Das Pferd ist zu nah an der Kamera. Bitte nimm mit mehr Abstand zum Pferd auf, damit der ganze Körper sichtbar ist.',
      E_FRAMING_TOO_FAR:
        'Das Pferd ist zu weit von der Kamera entfernt. Bitte nimm näher am Pferd auf, damit Einzelheiten des Körpers sichtbar sind.',
      E_PASS_VIDEO_SHORT: 'Das Video ist für die Analyse zu kurz. Bitte nimm ein längeres Video auf.',
      E_PASS_INSUFFICIENT:
        'Es konnten nicht genug Körperteile erkannt werden. Bitte achte darauf, dass das Pferd gut sichtbar ist.',
      E_PASS_NO_HORSE: 'Im Video wurde kein Pferd erkannt. Bitte achte darauf, dass das Pferd sichtbar ist.',
      E_PASS_NO_DIRECTION:
        'Die Richtung des Pferdes konnte nicht bestimmt werden. Bitte achte darauf, dass das Pferd quer durch das Bild geht.',
      E_PASS_DIRECTION_UNCLEAR: 'Die Laufrichtung des Pferdes konnte nicht eindeutig bestimmt werden.',
      E_PASS_SINGLE:
        'Es wurde nur ein Durchgang erkannt. Das Pferd muss von einer Seite hereinkommen, durchqueren und auf der anderen Seite hinausgehen, dann von dieser Seite wieder hereinkommen, zurück durchqueren und hinausgehen, damit beide Seiten des Pferdes gefilmt werden.',
      E_PASS_HORSE_STOPPED:
        'Das Pferd scheint während eines Durchgangs anzuhalten. Es muss ohne anzuhalten in Bewegung bleiben, bis es das Bild verlassen hat.',
      E_PASS_SPEED_MISMATCH:
        'Das Pferd scheint sich in den beiden Durchgängen in einer anderen Gangart oder Geschwindigkeit zu bewegen (zum Beispiel in eine Richtung im Schritt und zurück im Trab). Es muss in beiden Durchgängen dieselbe Gangart und Geschwindigkeit beibehalten.',
      E_PASS_LUNGING:
        'Das Pferd scheint sich auf einem Kreis zu bewegen (zum Beispiel an der Longe): Es kommt einmal nah an der Kamera und einmal weit entfernt vorbei. Nimm zwei gerade Durchgänge vor der Kamera auf, im gleichen Abstand, einen in jede Richtung.',
      E_CONFIG_NOT_FOUND:
        'Bei uns ist etwas schiefgelaufen. Bitte versuche es erneut oder wende dich an den Support.',
      E_CONFIG_LOAD:
        'Bei uns ist etwas schiefgelaufen. Bitte versuche es erneut oder wende dich an den Support.',
      E_CONFIG_FIX:
        'Bei uns ist etwas schiefgelaufen. Bitte versuche es erneut oder wende dich an den Support.',
      E_DLC_PROCESSING: 'Wir konnten dieses Video nicht analysieren. Bitte versuche es erneut.',
      E_NO_CSV: 'Wir konnten die Analyse nicht abschließen. Bitte versuche es erneut.',
      E_ANALYSIS_DATA: 'Wir konnten die Analyse nicht abschließen. Bitte versuche es erneut.',
      E_UPLOAD: 'Die Analyseergebnisse konnten nicht gespeichert werden. Bitte versuche es erneut.',
      E_UPLOAD_EMPTY: 'Es wurden keine Analyseergebnisse gespeichert. Bitte versuche es erneut.',
      E_GPU_UNAVAILABLE: 'Wir hatten ein vorübergehendes Problem. Bitte versuche es erneut.',
      E_UPLOAD_RESULTS: 'Fehler beim Speichern der Analyseergebnisse. Bitte versuche es erneut.',
      E_UNEXPECTED:
        'Ein unerwarteter Fehler ist aufgetreten. Bitte versuche es erneut oder wende dich an den Support.',
    },
  },
  common: {
    cancel: 'Abbrechen',
  },
} satisfies Dictionary;
