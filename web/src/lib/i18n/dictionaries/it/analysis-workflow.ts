import type { Dictionary } from '../../dictionary';

export default {
  workflow: {
    preparing: "Preparazione del video per l'invio...",
    completed: 'Analisi completata con successo!',
    processingResults: 'Analisi completata! Elaborazione dei risultati...',
    queued: 'La tua analisi inizierà a breve...',
  },
  analysis: {
    progressMessage0: 'Invio del video...',
    progressMessage1: 'Invio del video...',
    progressMessage2: 'Analisi del video...',
    analysisFailedDesc: "Non siamo riusciti a completare l'analisi di questo video.",
    analysisFailedToast: 'Analisi non riuscita ❌',
    analysisComplete: 'Analisi completata',
    completedWithWarnings: 'completata con avvisi',
    completedSuccessfully: 'completata con successo',
    analysisCompleted: 'Analisi completata!',
    analysisCompletedDesc: 'La tua analisi è stata {status}.',
    sendingNow: 'Invio in corso…',
  },
  analysisWizard: {
    queuedSendNow: 'Prova a inviare ora',
  },
  analyses: {
    queuedTitle: 'In attesa di invio',
    queuedHint: 'Salvato su questo telefono, inviato automaticamente quando la connessione è buona',
  },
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
  deleteAnalysisDialog: {
    cancel: 'Annulla',
    delete: 'Elimina',
    deleting: 'Eliminazione...',
    error: "Impossibile eliminare l'analisi. Riprova.",
  },
  keptVideos: {
    listTitle: 'Tenuti per dopo',
    listHint: 'Controllati su questo telefono, non ancora inviati. Aprine uno per analizzarlo.',
    notSent: 'Non inviato',
  },
  analysisDetails: {
    errorCodes: {
      E_VIDEO_DOWNLOAD: 'Non siamo riusciti a ricevere il video. Prova a inviarlo di nuovo.',
      E_VIDEO_UNREADABLE: 'Questo video non può essere letto. Prova con un altro video.',
      E_BACKGROUND_LOW_CONTRAST:
        'In una parte del video il cavallo si confonde con lo sfondo, quindi le sue gambe non possono essere seguite in modo affidabile. Registra di nuovo davanti a uno sfondo che contrasti con il cavallo.',
      E_VIDEO_TOO_DARK:
        'Il video è troppo scuro per seguire le gambe del cavallo. Registra di nuovo alla luce del giorno o in un luogo ben illuminato, così che il cavallo e le sue gambe risaltino chiaramente.',
      E_PASS_LEGS_UNCLEAR:
        'In questo video non siamo riusciti a distinguere le gambe sinistre e destre del cavallo, quindi i risultati non sarebbero affidabili. Registra di nuovo con la fonte di luce principale dietro di te o di lato, non dietro il cavallo, così che il lato rivolto alla fotocamera sia ben illuminato.',
      E_VIDEO_NO_STREAM: 'Questo file non contiene un video. Scegline un altro.',
      E_VIDEO_FPS_LOW: 'La frequenza dei fotogrammi del video è troppo bassa. Registra a 30 fps o più.',
      E_VIDEO_TOO_SHORT: 'Il video è troppo corto. Registra almeno 5 secondi.',
      E_VIDEO_TOO_LONG: 'Il video è troppo lungo. Taglialo a 45 secondi o meno.',
      E_VIDEO_RES_LOW: 'La risoluzione del video è troppo bassa. Registra in HD (720p) o superiore.',
      E_VIDEO_CONVERT: 'Non siamo riusciti a elaborare questo video. Prova con un altro.',
      E_FRAMING_TOO_CLOSE:
        'Il cavallo è troppo vicino alla fotocamera. Registra con il cavallo più lontano, così che tutto il corpo sia visibile.',
      E_FRAMING_TOO_FAR:
        'Il cavallo è troppo lontano dalla fotocamera. Registra con il cavallo più vicino, così che i dettagli del corpo siano visibili.',
      E_PASS_VIDEO_SHORT: "Il video è troppo corto per l'analisi. Registra un video più lungo.",
      E_PASS_INSUFFICIENT:
        'Non è stato possibile rilevare abbastanza parti del corpo. Assicurati che il cavallo sia ben visibile.',
      E_PASS_NO_HORSE:
        'Nel video non è stato rilevato alcun cavallo. Assicurati che il cavallo sia visibile.',
      E_PASS_NO_DIRECTION:
        "Non è stato possibile determinare la direzione del cavallo. Assicurati che il cavallo attraversi l'inquadratura.",
      E_PASS_DIRECTION_UNCLEAR:
        'Non è stato possibile determinare con chiarezza la direzione di marcia del cavallo.',
      E_PASS_SINGLE:
        "È stato rilevato un solo passaggio. Il cavallo deve entrare da un lato, attraversare e uscire dall'altro, poi rientrare da quel lato, riattraversare e uscire, così che entrambi i lati del cavallo vengano filmati.",
      E_PASS_HORSE_STOPPED:
        "Sembra che il cavallo si fermi durante un passaggio. Deve continuare a muoversi senza fermarsi finché non è uscito dall'inquadratura.",
      E_PASS_SPEED_MISMATCH:
        "Sembra che il cavallo si muova con un'andatura o una velocità diversa nei due passaggi (per esempio al passo all'andata e al trotto al ritorno). Deve mantenere la stessa andatura e la stessa velocità in entrambi i passaggi.",
      E_PASS_LUNGING:
        'Sembra che il cavallo si muova su un cerchio (per esempio alla corda): passa una volta vicino alla fotocamera e una volta lontano. Registra due passaggi rettilinei davanti alla fotocamera, alla stessa distanza, uno in ogni direzione.',
      E_CONFIG_NOT_FOUND: "Qualcosa è andato storto da parte nostra. Riprova o contatta l'assistenza.",
      E_CONFIG_LOAD: "Qualcosa è andato storto da parte nostra. Riprova o contatta l'assistenza.",
      E_CONFIG_FIX: "Qualcosa è andato storto da parte nostra. Riprova o contatta l'assistenza.",
      E_DLC_PROCESSING: 'Non siamo riusciti ad analizzare questo video. Riprova.',
      E_NO_CSV: "Non siamo riusciti a completare l'analisi. Riprova.",
      E_ANALYSIS_DATA: "Non siamo riusciti a completare l'analisi. Riprova.",
      E_UPLOAD: "Impossibile salvare i risultati dell'analisi. Riprova.",
      E_UPLOAD_EMPTY: "Nessun risultato dell'analisi è stato salvato. Riprova.",
      E_GPU_UNAVAILABLE: 'Abbiamo avuto un problema temporaneo. Riprova.',
      E_UPLOAD_RESULTS: "Errore nel salvataggio dei risultati dell'analisi. Riprova.",
      E_UNEXPECTED: "Si è verificato un errore imprevisto. Riprova o contatta l'assistenza.",
    },
  },
  common: {
    cancel: 'Annulla',
  },
} satisfies Dictionary;
