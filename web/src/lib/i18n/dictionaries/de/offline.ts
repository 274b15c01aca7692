import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: 'Video gesendet: Die Analyse hat begonnen',
  },
  notices: {
    webProcessEnded: 'Das Fenster musste nach einem Problem neu geladen werden. Deine Daten sind sicher.',
    pending: '{count} zu senden',
    sendingVideos: 'Deine Videos werden gesendet…',
    sendingChanges: 'Deine Änderungen werden online gespeichert…',
    videosFailed: 'Videos, die nicht gesendet werden konnten: {count}',
    videosRetry: 'Videos, die auf das Senden warten: {count}. Wir versuchen es gleich noch einmal.',
    waiting: 'Auf diesem Gerät gespeicherte Änderungen, noch nicht online: {count}',
    removeFailed: 'Entfernen',
    removeFailedConfirm:
      'Die Videos entfernen, die nicht gesendet werden konnten? Sie werden von diesem Gerät gelöscht.',
    sendNow: 'Jetzt senden',
    videoError:
      'Ein Video konnte noch nicht gesendet werden. Es ist auf diesem Gerät gespeichert, und wir versuchen es von selbst erneut.',
  },
  sync: {
    failedTitle: 'Noch nicht gesendet.',
    discardedForbidden:
      'Eine Änderung wurde nicht gespeichert, weil dieses Konto sie nicht vornehmen darf (das Pferd gehört vielleicht zu einem anderen Konto oder nicht mehr dir).',
    discardedGone:
      'Eine Änderung wurde nicht gespeichert, weil das Pferd oder der Eintrag nicht mehr existiert.',
    discardedInvalid: 'Eine Änderung konnte nicht gespeichert werden. Bitte nimm sie noch einmal vor.',
    serverUnavailable:
      'Pelmora ist gerade nicht erreichbar. Alles ist auf diesem Gerät gespeichert: Wir versuchen es gleich noch einmal.',
    genericError:
      'Etwas hat nicht geklappt. Alles ist auf diesem Gerät gespeichert: Wir versuchen es gleich noch einmal.',
    dismiss: 'Schließen',
  },
  common: {
    offlineMessage:
      'Du bist offline. Manches funktioniert nicht, und was du änderst, wird gesendet, sobald du wieder online bist.',
    noInternetMessage:
      'Du bist mit einem Netzwerk verbunden, aber es erreicht das Internet nicht. Prüfe dein WLAN oder deine mobilen Daten: Was du änderst, wird gesendet, sobald die Verbindung wieder da ist.',
    serverDownMessage:
      'Pelmora ist gerade nicht erreichbar. Deine Verbindung ist in Ordnung: Das Problem liegt bei uns, und was du änderst, wird gesendet, sobald es wieder geht.',
    serverSlowMessage:
      'Pelmora antwortet gerade langsam. Deine Verbindung ist in Ordnung: Was du änderst, wird so bald wie möglich gesendet.',
    checking: 'Wird geprüft...',
  },
} satisfies Dictionary;
