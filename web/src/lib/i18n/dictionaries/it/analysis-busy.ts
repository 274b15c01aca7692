import type { Dictionary } from '../../dictionary';

export default {
  analysisBusy: {
    deleteVideo: 'Elimina il video',
    confirmDeleteTitle: 'Eliminare il video non inviato?',
    confirmDeleteDesc:
      "Il video salvato viene eliminato e questa analisi non verrà eseguita. L'operazione non può essere annullata.",
    deleted: 'Video eliminato',
    runningTitle: "È già in corso un'analisi",
    runningDesc: 'Potrai avviarne una nuova non appena questa sarà terminata.',
    runningAlertTitle: 'Analisi in corso',
    runningAlertDesc: 'Riceverai una notifica quando sarà pronta.',
    openAnalysis: "Apri l'analisi",
    unsentTitle: 'Un video è in attesa di invio',
    unsentDesc: 'Prima di avviare una nuova analisi, invia o elimina il video salvato.',
    unsentAlertDesc:
      'È salvato su questo telefono e viene inviato automaticamente quando la connessione è buona.',
    unsentElsewhereDesc:
      'Il suo invio è iniziato ma non è terminato, e il video non è su questo telefono. Eliminalo per avviare una nuova analisi.',
  },
} satisfies Dictionary;
