import type { Dictionary } from '../../dictionary';

export default {
  analyses: {
    analyzeNewVideo: 'Analizza nuovo video',
    description: 'Visualizza le analisi dei tuoi cavalli',
    queuedTitle: 'In attesa di invio',
    queuedHint: 'Salvato su questo telefono, inviato automaticamente quando la connessione è buona',
    analysesTable: {
      openMenu: 'Apri menu',
      viewDetails: "Visualizza i dettagli dell'analisi",
      delete: 'Elimina analisi',
      header: {
        analysisFailedOnlyDesc: 'Questa analisi non è riuscita e i risultati non sono disponibili.',
        analysisProcessingDesc: 'Questa analisi è ancora in elaborazione. Ricontrolla tra qualche minuto.',
        analysisProcessing: 'Analisi in corso',
        noResults: 'Nessun risultato',
        searchBarMobile: 'Cerca...',
        searchBarDesktop: 'Cerca analisi...',
        date: 'Data',
        horse: 'Cavallo',
        duration: 'Durata',
        gait: 'Andatura',
        anomalies: 'Anomalie',
        status: 'Stato',
        quality: 'Qualità',
        actions: 'Azioni',
        detected: 'Rilevate',
        notDetected: 'Non rilevate',
      },
    },
    gaits: {
      walk: 'Passo',
      trot: 'Trotto',
      canter: 'Galoppo',
      gallop: 'Galoppo allungato',
      unknown: 'Sconosciuta',
    },
    title: 'Analisi',
  },
} satisfies Dictionary;
