import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: 'Schließe die Anmeldung im Browserfenster ab, das sich gerade geöffnet hat.',
    shareFailed: 'Das Pferd konnte nicht geteilt werden. Versuche es erneut.',
    revokeFailed: 'Der Zugriff konnte nicht entzogen werden. Versuche es erneut.',
    transferFailed: 'Die Übertragung konnte nicht gestartet werden. Versuche es erneut.',
    cancelTransferFailed: 'Die Übertragung konnte nicht abgebrochen werden. Versuche es erneut.',
    webProcessEnded: 'Das Fenster musste nach einem Problem neu geladen werden. Deine Daten sind sicher.',
    offlineDataReset:
      'Die Offline-Kopie deiner Daten auf diesem Gerät war beschädigt. Sie wurde beiseitegelegt und eine neue angelegt: Deine Pferde und Analysen werden erneut aus deinem Konto geladen.',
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
    retryFailed: 'Die Analyse konnte nicht neu gestartet werden. Versuche es gleich noch einmal.',
    noteSaveFailed: 'Die Notiz konnte nicht gespeichert werden. Versuche es noch einmal.',
  },
} satisfies Dictionary;
