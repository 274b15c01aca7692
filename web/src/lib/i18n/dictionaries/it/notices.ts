import type { Dictionary } from '../../dictionary';

export default {
  notices: {
    finishLoginInBrowser: "Completa l'accesso nella finestra del browser che si è appena aperta.",
    shareFailed: 'Impossibile condividere il cavallo. Riprova.',
    revokeFailed: "Impossibile revocare l'accesso. Riprova.",
    transferFailed: 'Impossibile avviare il trasferimento. Riprova.',
    cancelTransferFailed: 'Impossibile annullare il trasferimento. Riprova.',
    webProcessEnded: 'La finestra è stata ricaricata dopo un problema. I tuoi dati sono al sicuro.',
    offlineDataReset:
      'La copia offline dei tuoi dati su questo dispositivo era danneggiata. È stata messa da parte e ne è stata creata una nuova: i tuoi cavalli e le tue analisi vengono ricaricati dal tuo account.',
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
    retryFailed: "Impossibile riavviare l'analisi. Riprova tra un momento.",
    noteSaveFailed: 'Impossibile salvare la nota. Riprova.',
  },
} satisfies Dictionary;
