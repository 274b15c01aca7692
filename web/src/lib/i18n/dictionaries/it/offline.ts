import type { Dictionary } from '../../dictionary';

export default {
  analysis: {
    queuedUploadSent: "Video inviato: l'analisi è iniziata",
  },
  notices: {
    webProcessEnded: 'La finestra è stata ricaricata dopo un problema. I tuoi dati sono al sicuro.',
    pending: '{count} da inviare',
    sendingVideos: 'Invio dei video in corso…',
    sendingChanges: 'Salvataggio online delle modifiche…',
    videosFailed: 'Video che non è stato possibile inviare: {count}',
    videosRetry: 'Video in attesa di invio: {count}. Riproveremo tra poco.',
    waiting: 'Modifiche salvate su questo dispositivo, non ancora online: {count}',
    removeFailed: 'Rimuovili',
    removeFailedConfirm:
      'Rimuovere i video che non è stato possibile inviare? Verranno eliminati da questo dispositivo.',
    sendNow: 'Invia ora',
    videoError:
      'Non è stato ancora possibile inviare un video. È salvato su questo dispositivo e riproveremo automaticamente.',
  },
  sync: {
    failedTitle: 'Non ancora inviato.',
    discardedForbidden:
      'Una modifica non è stata salvata perché questo account non è autorizzato a farla (il cavallo potrebbe appartenere a un altro account o non essere più tuo).',
    discardedGone: 'Una modifica non è stata salvata perché il cavallo o la voce non esiste più.',
    discardedInvalid: 'Non è stato possibile salvare una modifica. Ripetila, per favore.',
    serverUnavailable:
      'Al momento Pelmora non è raggiungibile. Tutto è salvato su questo dispositivo: riproveremo tra poco.',
    genericError:
      'Qualcosa non è andato a buon fine. Tutto è salvato su questo dispositivo: riproveremo tra poco.',
    dismiss: 'Chiudi',
  },
  common: {
    offlineMessage:
      'Sei offline. Alcune funzioni non sono disponibili e ciò che modifichi verrà inviato quando tornerai online.',
    noInternetMessage:
      'Sei connesso a una rete, ma non raggiunge internet. Controlla il Wi-Fi o i dati mobili: ciò che modifichi verrà inviato quando la connessione tornerà.',
    serverDownMessage:
      'Al momento Pelmora non è raggiungibile. La tua connessione funziona: il problema è da parte nostra, e ciò che modifichi verrà inviato non appena il servizio tornerà disponibile.',
    serverSlowMessage:
      'Al momento Pelmora risponde lentamente. La tua connessione funziona: ciò che modifichi verrà inviato il prima possibile.',
    checking: 'Verifica in corso...',
  },
} satisfies Dictionary;
