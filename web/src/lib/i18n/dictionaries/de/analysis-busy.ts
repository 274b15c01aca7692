import type { Dictionary } from '../../dictionary';

export default {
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
} satisfies Dictionary;
